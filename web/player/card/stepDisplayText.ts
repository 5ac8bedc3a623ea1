import type { ActionStep } from "@/data/records/actionStep";
import { namedStepChord } from "@/exercise/steps/namedSteps";
import { isInstructionStep, isKeyStep, isTypingStep } from "@/exercise/steps/stepKinds";
import { unquoteChord } from "@/exercise/steps/stepMatching";

/** The first of these fields that holds something; imported steps name them in several ways. */
function firstField(step: object, ...names: string[]): string {
  const values = names.map((name) => String(Reflect.get(step, name) ?? "").trim());
  return values.find(Boolean) ?? "";
}

const clean = (text: string) => text.replace(/\bMeta\b/gi, "Windows").trim();

function keyStepText(step: object): string {
  const preCommand = firstField(step, "instructionPreCommand", "preCommand", "prefix", "before");
  const instruction = firstField(step, "instruction", "name", "after", "details");
  const key = firstField(step, "key", "keys", "shortcut", "label", "description");
  return `${preCommand} ${instruction || (key && `Press ${key}`)}`;
}

/** One step as a line of an instruction list. */
export function stepDisplayText(step: ActionStep | undefined): string {
  if (!step) return "";
  if (typeof step === "string") {
    const chord = namedStepChord(step);
    return clean(chord ? `Press ${chord}` : step);
  }
  if (isInstructionStep(step)) return clean(firstField(step, "text", "instruction"));
  if (isTypingStep(step)) return step.text ? clean(`Type ${step.text}`) : "Type the required text.";
  if (isKeyStep(step)) return clean(keyStepText(step));
  return clean(firstField(step, "label", "title", "description"));
}

export function chordDisplayText(chord: string): string {
  return clean(unquoteChord(chord));
}

/** The step that stands in for instructions which an author has not written. */
export function isPlaceholderStep(step: ActionStep): boolean {
  if (!isInstructionStep(step)) return false;
  const text = firstField(step, "text", "instruction").replace(/\s+/g, " ").toLowerCase();
  return (
    text.startsWith("step-by-step instructions are not available") &&
    text.includes("activate the submit button to continue")
  );
}
