import type { ActionStep } from "@/data/records/actionStep";
import type { StepAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import { namedStepChord } from "@/exercise/steps/namedSteps";
import { isInstructionStep, isTypingStep } from "@/exercise/steps/stepKinds";

export interface StepInstructionRow {
  instruction: string;
  key: string;
}

export interface StepKeystrokeRow {
  instruction: string;
  keystroke: string;
  matched: boolean;
}

export function stepsOf(exercise: ExerciseRecord): ActionStep[] {
  const steps = exercise.data.templateData?.steps;
  return Array.isArray(steps) ? steps : [];
}

/** The recorded steps within an answer; none when it is an answer of another kind. */
export function stepAnswersOf(answer: unknown): StepAnswer[] {
  return Array.isArray(answer) ? answer.filter((entry) => Array.isArray(entry?.keys)) : [];
}

function instructionRow(step: ActionStep): StepInstructionRow {
  const fields: { instruction?: string; text?: string; key?: string } =
    typeof step === "string" ? { key: namedStepChord(step) } : step;
  const { instruction, text = "", key = "" } = fields;
  if (isTypingStep(step)) return { instruction: instruction || `Type ${text}`, key: text };
  if (isInstructionStep(step)) return { instruction: instruction || text, key: "" };
  return { instruction: instruction || `Press ${key}`, key };
}

export function stepInstructionRows(exercise: ExerciseRecord): StepInstructionRow[] {
  return stepsOf(exercise).map(instructionRow);
}

/** Each step beside the keys that the learner pressed for it. */
export function stepKeystrokeRows(exercise: ExerciseRecord, answers: unknown): StepKeystrokeRow[] {
  const keystrokes = new Map(
    stepAnswersOf(answers).map(({ stepIdx, keys }) => [
      stepIdx,
      keys.map((chord) => chord.join(" + ")).join(", "),
    ]),
  );
  return stepInstructionRows(exercise).map(({ instruction }, stepIdx) => {
    const keystroke = keystrokes.get(stepIdx);
    return { instruction, keystroke: keystroke || "—", matched: Boolean(keystroke) };
  });
}
