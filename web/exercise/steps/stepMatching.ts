import type { ActionStep } from "@/data/records/actionStep";
import type { StepAnswer } from "@/data/records/answer";
import { isSameChord } from "@/exercise/chords/canonicalChord";
import { chordToTypedText } from "@/exercise/chords/typedText";
import { stepKeys } from "./stepKeys";
import { isTypingStep } from "./stepKinds";

/** How many stray characters a recording may hold before a typing step is given up. */
const TYPING_SLACK = 24;

/** Mistakes before the expected text do not count against the learner, nor does letter case. */
export function containsTypedText(typed: string, expected: string): boolean {
  return typed.toLowerCase().includes(expected.toLowerCase());
}

/** Takes wrapping quotes off a recorded chord. The apostrophe key is a chord, not a wrapper. */
export function unquoteChord(chord: string): string {
  return /^(['"])(.+)\1$/.exec(chord)?.[2] ?? chord;
}

interface Consumed {
  count: number;
  /** The chords that passed the step; none when it was not passed. */
  passedBy?: string[];
}

function consumeTyping(text: string, chords: readonly string[]): Consumed {
  let typed = "";
  let count = 0;
  for (const chord of chords) {
    if (typed.length > text.length + TYPING_SLACK) break;
    typed += chordToTypedText(chord);
    count += 1;
    if (containsTypedText(typed, text)) {
      return { count, passedBy: chords.slice(0, count).filter(chordToTypedText) };
    }
  }
  return { count };
}

function consumePress(expected: string, chords: readonly string[]): Consumed {
  const count = chords.findIndex((chord) => isSameChord(chord, expected)) + 1;
  return count > 0 ? { count, passedBy: chords.slice(0, count) } : { count };
}

/** Finds the steps, in order, in the chords of an attempt that ran without the panel. */
export function matchRecordedKeysToSteps(
  steps: readonly ActionStep[],
  chords: readonly string[],
): StepAnswer[] {
  const answers: StepAnswer[] = [];
  let remaining = chords;
  for (const [stepIdx, step] of steps.entries()) {
    const [expected] = stepKeys(step);
    if (!expected) continue;
    const consume = isTypingStep(step) ? consumeTyping : consumePress;
    const { count, passedBy } = consume(expected, remaining);
    remaining = remaining.slice(count);
    if (passedBy) answers.push({ stepIdx, keys: passedBy.map((chord) => [chord]) });
  }
  return answers;
}
