import { fileEntry, isPlainFileName } from "@/authoring/exercises/action/files/exerciseFiles";
import type { ActionStep } from "@/data/records/actionStep";
import { blankActionItem } from "@/exercise/editor/blankItems";
import type { ActionItem, CommonItemFields } from "@/exercise/editor/editorItem";
import type { ExerciseFields } from "./exerciseFields";
import { followUpOf } from "./followUpFields";

const MAX_STEPS = 100;

function stepOf(fields: ExerciseFields, number: number): ActionStep | undefined {
  const read = (name: string) => fields.read(`STEP_${number}_${name}`);
  const fail = (problem: string): never => {
    throw new Error(`Exercise ${fields.number} Step ${number}: ${problem}`);
  };
  switch (read("TYPE").toLowerCase()) {
    case "":
      return undefined;
    case "typing": {
      const text = read("TEXT") || read("TYPING") || fail("TEXT is required.");
      return { type: "typing", text, action: { text } };
    }
    case "press_key":
    case "presskey":
      return {
        type: "press_key",
        key: read("KEY") || fail("KEY is required."),
        ...(read("INSTRUCTION_PRE") && { instructionPreCommand: read("INSTRUCTION_PRE") }),
        ...(read("INSTRUCTION") && { instruction: read("INSTRUCTION") }),
      };
    case "instruction":
      return { type: "instruction", text: read("TEXT") || fail("TEXT is required.") };
    default:
      return fail("Invalid TYPE. Allowed: typing, press_key, instruction.");
  }
}

function stepsOf(fields: ExerciseFields): ActionStep[] {
  const steps: ActionStep[] = [];
  while (steps.length < MAX_STEPS) {
    const step = stepOf(fields, steps.length + 1);
    if (!step) break;
    steps.push(step);
  }
  return steps;
}

export function actionExercise(fields: ExerciseFields, common: CommonItemFields): ActionItem {
  const steps = stepsOf(fields);
  const skipValidation = fields.yesOrNo("SKIP_VALIDATION");
  const subQuestion = followUpOf(fields);
  if (skipValidation && subQuestion) {
    fields.fail("SKIP_VALIDATION cannot be yes when a follow-up question is set.");
  }
  const reusedFile = fields.read("REUSE_EXISTING_FILE");
  if (!isPlainFileName(reusedFile)) {
    fields.fail("REUSE_EXISTING_FILE must be a file name only, without folders (e.g. Sales.xlsx).");
  }
  return {
    ...blankActionItem(common.id),
    ...common,
    steps,
    systemPreSteps: reusedFile ? [fileEntry("useExistingFile", reusedFile)] : [],
    skipValidation,
    subQuestionEnabled: subQuestion !== null,
    subQuestion,
  };
}
