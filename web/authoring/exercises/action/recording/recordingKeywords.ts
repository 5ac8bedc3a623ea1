import type { RecorderKeywords } from "@/exercise/steps/spokenSteps";

export const RECORDING_KEYWORDS: RecorderKeywords = {
  stepStart: ["STEP", "ACTION", "NEXT"],
  instruction: ["INSTRUCTION", "EXPLAIN", "THEN"],
  preCommand: ["FIRST", "BEFORE", "PRECOMMAND"],
  typing: ["TYPE", "TYPING", "INPUT"],
  validationKey: ["VALIDATIONKEY"],
  complete: ["DONE", "COMPLETE", "FINISH", "END"],
};
