import type { UserAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import { hasAnswer, isAnswerCorrect } from "@/exercise/answers/answerChecking";
import { isAlwaysPassExercise } from "@/exercise/model/nonValidated";
import { compareDynamicAnswer } from "@/exercise/probes/compareDynamicAnswer";
import { probeDescriptorOf } from "@/exercise/probes/probeDescriptors";
import { markingOf } from "@/player/question/questionState";
import { dismissGuidedPanel } from "@/practice/panel/panelWindow";
import { runProbe } from "@/practice/probes/runProbe";
import { type ActionAttempt, type MarkedAnswer, markAction } from "./markAction";

async function markByProbe(exercise: ExerciseRecord, answer: UserAnswer | null) {
  if (isAlwaysPassExercise(exercise)) return { answer, isCorrect: true, expectedAnswer: null };
  try {
    const expectedAnswer = await runProbe(exercise);
    const { answerSource, compare: authored } = exercise.data.templateData;
    const compare = probeDescriptorOf(answerSource?.probeType)?.defaultCompare ?? authored;
    if (!compare) throw new Error("dynamic-answer exercise has no comparison settings");
    const isCorrect = compareDynamicAnswer(answer, expectedAnswer, compare);
    return { answer, isCorrect, expectedAnswer };
  } catch (error) {
    console.error("[dynamic-answer] probe failed", error);
    const problem = "This question cannot be checked on this device.";
    return { answer, isCorrect: false, expectedAnswer: null, problem };
  }
}

/** Marks an answer of any kind; nothing when the exercise needs an answer and has none. */
export async function markAnswer(
  attempt: ActionAttempt,
  answer: UserAnswer | null,
): Promise<MarkedAnswer | undefined> {
  const { exercise } = attempt;
  const marking = markingOf(exercise);
  if (marking === "action") return markAction(attempt);
  if (marking === "unchecked") {
    dismissGuidedPanel();
    return { answer: null, isCorrect: false, skipValidation: true };
  }
  if (!hasAnswer(answer)) return undefined;
  if (marking === "probe") return markByProbe(exercise, answer);
  if (marking === "subQuestion") dismissGuidedPanel();
  return { answer, isCorrect: isAnswerCorrect(exercise, answer) };
}
