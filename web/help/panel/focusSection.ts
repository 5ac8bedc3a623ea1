import { prefersReducedMotion } from "@/frame/styles/prefersReducedMotion";
import { groupOf, SUPPORT_TOPIC_ID } from "@/help/content/helpTopicTree";
import {
  CONTENT_PANEL_ID,
  GROUP_HEADING_ID,
  SUPPORT_HEADING_ID,
  sectionHeadingId,
} from "@/help/elementIds";

const MARGIN_PX = 16;

function headingIdOf(nodeId: string): string {
  if (nodeId === SUPPORT_TOPIC_ID) return SUPPORT_HEADING_ID;
  const group = groupOf(nodeId);
  if (group?.id !== nodeId) return sectionHeadingId(nodeId);
  const firstTopic = group.children[0];
  return firstTopic ? sectionHeadingId(firstTopic.id) : GROUP_HEADING_ID;
}

function reveal(heading: HTMLElement, panel: HTMLElement): void {
  const view = panel.getBoundingClientRect();
  const { top, bottom } = heading.getBoundingClientRect();
  const offset = top - view.top - MARGIN_PX;
  if (offset >= 0 && bottom <= view.bottom) return;
  panel.scrollBy({ top: offset, behavior: prefersReducedMotion() ? "auto" : "smooth" });
}

/** Focuses the heading of a topic, or of a group's first topic; without either, the panel itself. */
export function focusSection(nodeId: string): void {
  const panel = document.getElementById(CONTENT_PANEL_ID);
  const heading = document.getElementById(headingIdOf(nodeId));
  if (panel && heading) reveal(heading, panel);
  (heading ?? panel)?.focus({ preventScroll: true });
}
