import { alt, type CreatorChord, creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import type { ExerciseFileKind } from "@/exercise/files/preSteps";
import type { PreStepFunction } from "./exerciseFiles";

export interface FileAdder {
  label: string;
  fn: PreStepFunction;
  chord: CreatorChord;
  /** What the card's chords find the button by. */
  marker: ExerciseFileKind | "existing";
  idSuffix: string;
}

export interface FileRegionRules {
  kind: ExerciseFileKind;
  title: string;
  adders: FileAdder[];
  /** One for each entry that the region can hold. */
  uploadChords: CreatorChord[];
}

export const FILE_REGIONS: FileRegionRules[] = [
  {
    kind: "environment",
    title: "Environment file",
    uploadChords: [creatorShortcuts.uploadEnvironmentFile],
    adders: [
      {
        label: "Add environment upload",
        fn: "downloadFile",
        chord: creatorShortcuts.addEnvironmentFile,
        marker: "environment",
        idSuffix: "add-environment",
      },
      {
        label: "Reuse existing file",
        fn: "useExistingFile",
        chord: creatorShortcuts.reuseExistingFile,
        marker: "existing",
        idSuffix: "reuse-existing-file",
      },
    ],
  },
  {
    kind: "reference",
    title: "Reference files",
    uploadChords: ["1", "2", "3", "4", "5"].map((digit) => alt(digit, `Digit${digit}`)),
    adders: [
      {
        label: "Add reference file",
        fn: "downloadReferenceFile",
        chord: creatorShortcuts.addReferenceFile,
        marker: "reference",
        idSuffix: "add-reference",
      },
    ],
  },
  {
    kind: "target",
    title: "Target file",
    uploadChords: [creatorShortcuts.uploadTargetFile],
    adders: [
      {
        label: "Add target file",
        fn: "downloadTargetFile",
        chord: creatorShortcuts.addTargetFile,
        marker: "target",
        idSuffix: "add-target",
      },
    ],
  },
];
