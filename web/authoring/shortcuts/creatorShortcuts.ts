/** Alt with a key, and Shift when it says so. */
export interface CreatorChord {
  key: string;
  /** The physical key, for a sign that Shift turns into another. */
  code?: string;
  shift?: boolean;
  allowInEditable: boolean;
}

export const alt = (key: string, code?: string): CreatorChord => ({
  key,
  code,
  allowInEditable: true,
});

const altShift = (key: string, code?: string): CreatorChord => ({ ...alt(key, code), shift: true });

export const creatorShortcuts = {
  addCourse: alt("n"),
  save: alt("s"),
  createChapter: alt("c"),
  deleteChapter: altShift("c"),
  createModule: alt("m"),
  deleteModule: altShift("m"),
  addSubmodule: alt(",", "Comma"),
  deleteSubmodule: altShift(",", "Comma"),
  addExercise: alt("a"),
  deleteExercise: altShift("a"),
  changeSequence: alt("q"),
  confirmSequence: alt("w"),
  addEnvironmentFile: alt("e"),
  uploadEnvironmentFile: altShift("e"),
  addReferenceFile: alt("r"),
  addTargetFile: alt("t"),
  uploadTargetFile: altShift("t"),
  reuseExistingFile: alt("x"),
};

/** "Remove sub-module (Alt + Shift + ,)" */
export function shortcutTooltipText(label: string, { key, shift }: CreatorChord): string {
  return `${label} (Alt + ${shift ? "Shift + " : ""}${key.toUpperCase()})`;
}
