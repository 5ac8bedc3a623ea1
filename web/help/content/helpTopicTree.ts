import { releaseInfo } from "./documents";
import { generalTopics } from "./generalHelp";
import type { GeneralTopic } from "./generalTopic";
import type { HelpTopic } from "./helpTopic";
import { manualTopics } from "./manual";
import { releaseNoteTopics } from "./releaseNotes";
import { SUPPORT_TITLE } from "./supportTexts";

export const MANUAL_GROUP_ID = "course-help";
/** Has no section of its own: it stands for the contact block that ends every group. */
export const SUPPORT_TOPIC_ID = "general-help--support-contact";

interface HelpNode {
  id: string;
  label: string;
}

export interface HelpGroup extends HelpNode {
  description?: string;
  children: HelpNode[];
  sections: (HelpTopic | GeneralTopic)[];
}

function documentOf(topics: HelpTopic[]) {
  return { children: topics.map(({ id, title }) => ({ id, label: title })), sections: topics };
}

export const helpTopicTree: HelpGroup[] = [
  {
    id: MANUAL_GROUP_ID,
    label: "Course Help & Support",
    description:
      "User Manual for Tovali 2.0 — installation, registration, course navigation, exercises, keyboard shortcuts, and Wordvane guidance.",
    ...documentOf(manualTopics),
  },
  {
    id: "release-notes",
    label: "Release Notes",
    description: releaseInfo.introduction,
    ...documentOf(releaseNoteTopics),
  },
  {
    id: "general-help",
    label: "General Help & Support",
    children: [...generalTopics, { id: SUPPORT_TOPIC_ID, label: SUPPORT_TITLE }],
    sections: generalTopics,
  },
];

/** The group that is this node, or holds it. */
export function groupOf(nodeId: string): HelpGroup | undefined {
  return helpTopicTree.find(
    ({ id, children }) => id === nodeId || children.some((topic) => topic.id === nodeId),
  );
}
