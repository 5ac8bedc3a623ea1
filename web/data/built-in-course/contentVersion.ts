/** Raising it makes installed copies replace the stored spelling course at their next start. */
export const SPELLING_TOOL_CONTENT_VERSION = 6;
