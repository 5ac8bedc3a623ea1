import { expect, onTestFinished, test, vi } from "vitest";
import {
  CONTENT_PANEL_ID,
  GROUP_HEADING_ID,
  SUPPORT_HEADING_ID,
  sectionHeadingId,
} from "@/help/elementIds";
import { focusSection } from "./focusSection";

const PANEL = { top: 100, bottom: 500 };

function headingAt(id: string, top = 200, height = 30) {
  const heading = document.createElement("h3");
  heading.id = id;
  heading.tabIndex = -1;
  heading.getBoundingClientRect = () => DOMRect.fromRect({ y: top, height, width: 100 });
  return heading;
}

function panelWith(...headings: HTMLElement[]) {
  const panel = document.createElement("section");
  panel.id = CONTENT_PANEL_ID;
  panel.tabIndex = -1;
  panel.getBoundingClientRect = () =>
    DOMRect.fromRect({ y: PANEL.top, height: PANEL.bottom - PANEL.top, width: 500 });
  panel.scrollBy = vi.fn();
  panel.append(...headings);
  document.body.append(panel);
  onTestFinished(() => panel.remove());
  return panel;
}

test.each([
  ["leaves a heading 16 px below the top and wholly inside", 116, 30, undefined],
  ["brings up a heading too close to the top", 110, 30, -6],
  ["brings up a heading above the view", 40, 30, -76],
  ["brings up a heading below the view", 600, 30, 484],
  ["brings up a heading cut off by the bottom", 480, 30, 364],
])("focusing a topic %s", (_, top, height, scrolledBy) => {
  const heading = headingAt(sectionHeadingId("course-help--register"), top, height);
  const panel = panelWith(heading);
  focusSection("course-help--register");
  expect(document.activeElement).toBe(heading);
  if (scrolledBy === undefined) expect(panel.scrollBy).not.toHaveBeenCalled();
  else expect(panel.scrollBy).toHaveBeenCalledWith({ top: scrolledBy, behavior: "smooth" });
});

test.each([
  ["a group", "course-help", sectionHeadingId("course-help--overview")],
  ["the general group", "general-help", sectionHeadingId("general-help--overview")],
  ["Support & Contact", "general-help--support-contact", SUPPORT_HEADING_ID],
  ["a node of no group", "nowhere", CONTENT_PANEL_ID],
])("focusing %s goes to its heading", (_, nodeId, focusedId) => {
  const ids = [
    GROUP_HEADING_ID,
    SUPPORT_HEADING_ID,
    ...["course-help--overview", "general-help--overview"].map(sectionHeadingId),
  ];
  panelWith(...ids.map((id) => headingAt(id)));
  focusSection(nodeId);
  expect(document.activeElement?.id).toBe(focusedId);
});
