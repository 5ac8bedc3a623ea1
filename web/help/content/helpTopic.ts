export interface HelpShortcut {
  keys: string;
  action: string;
  /** Where the keys work. */
  context?: string;
}

export interface HelpPdf {
  label: string;
  /** The file's key in the server's media store. */
  mediaKey: string;
  fileName: string;
  ariaLabel: string;
}

/** A topic of the manual or of the release notes, on screen and in its PDF. */
export interface HelpTopic {
  id: string;
  title: string;
  /** Terms and their values, ahead of the paragraphs. */
  releaseFacts?: { term: string; value: string; dateTime?: string }[];
  paragraphs?: string[];
  changes?: string[];
  shortcuts?: HelpShortcut[];
  downloadPdf?: HelpPdf;
}

export function shortcutsIn(
  context: string | undefined,
  rows: [keys: string, action: string][],
): HelpShortcut[] {
  return rows.map(([keys, action]) => ({ keys, action, context }));
}
