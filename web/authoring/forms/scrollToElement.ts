import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";

export function scrollToElement(element: Element | null, block: ScrollLogicalPosition) {
  const behavior = prefersReducedMotion() ? "auto" : "smooth";
  element?.scrollIntoView({ block, inline: "nearest", behavior });
}
