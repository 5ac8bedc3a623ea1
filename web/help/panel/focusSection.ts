import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";
import { groupOf, SUPPORT_TOPIC_ID } from "@/help/content/helpTopicTree";
import { CONTENT_PANEL_ID, SUPPORT_HEADING_ID, sectionHeadingId } from "@/help/elementIds";

const MARGIN_PX = 16;

function headingIdOf(nodeId: string): string {
  if (nodeId === SUPPORT_TOPIC_ID) return SUPPORT_HEADING_ID;
  const group = groupOf(nodeId);
  const firstTopic = group?.id === nodeId ? group.children[0] : undefined;
  return sectionHeadingId(firstTopic?.id ?? nodeId);
}

function reveal(heading: HTMLElement, panel: HTMLElement): void {
  const view = panel.getBoundingClientRect();
  const { top, bottom } = heading.getBoundingClientRect();
  const offset = top - view.top - MARGIN_PX;
  if (offset >= 0 && bottom <= view.bottom) return;
  panel.scrollBy({ top: offset, behavior: prefersReducedMotion() ? "auto" : "smooth" });
}

/** Focuses the heading of a topic, or of a group's first topic; without one, the panel itself. */
export function focusSection(nodeId: string): void {
  const panel = document.getElementById(CONTENT_PANEL_ID);
  const heading = document.getElementById(headingIdOf(nodeId));
  if (panel && heading) reveal(heading, panel);
  (heading ?? panel)?.focus({ preventScroll: true });
}
