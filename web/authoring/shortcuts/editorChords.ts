import type { KeyboardEvent } from "react";
import { matchesCreatorChord, pressOnChord } from "./creatorChord";
import { creatorShortcuts } from "./creatorShortcuts";

export const addQuestionButtonId = (chapterIndex: number) => `chapter-${chapterIndex}-add-question`;

export const changeSequenceButtonId = (chapterIndex: number) =>
  `chapter-${chapterIndex}-change-sequence`;

/** Marks the steps of an action exercise, inside which Alt+Q reorders steps and not questions. */
export const STEP_SEQUENCE_SCOPE = "data-creator-step-sequence-scope";

export const FILE_CHORDS = [
  { kind: "environment", chord: creatorShortcuts.addEnvironmentFile },
  { kind: "reference", chord: creatorShortcuts.addReferenceFile },
  { kind: "target", chord: creatorShortcuts.addTargetFile },
  { kind: "existing", chord: creatorShortcuts.reuseExistingFile },
];

const fileKindOfChord = (event: KeyboardEvent) =>
  FILE_CHORDS.find(({ chord }) => matchesCreatorChord(event, chord));

/** Presses the button whose `data-exercise-file-add` names the kind of file that the chord adds. */
export function pressFileAddButton(event: KeyboardEvent) {
  const file = fileKindOfChord(event);
  if (file) pressOnChord(event, file.chord, `button[data-exercise-file-add="${file.kind}"]`);
}
