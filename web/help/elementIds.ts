export const TREE_PANEL_ID = "help-support-tree-panel";
export const CONTENT_PANEL_ID = "help-support-content-panel";
export const GROUP_HEADING_ID = "help-content-group-heading";
export const SUPPORT_HEADING_ID = "support-contact-heading";

export const treeRowId = (nodeId: string) => `help-tree-${nodeId}`;
export const sectionId = (topicId: string) => `help-content-${topicId}`;
export const sectionHeadingId = (topicId: string) => `help-content-heading-${topicId}`;
