import { getRecordedKeysWithTimestamps } from "@/bridge/keyListener";
import type { StepAnswer } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { stepsOf } from "@/exercise/answers/stepRows";
import { hasTargetFile } from "@/exercise/files/preSteps";
import { marksFor } from "@/exercise/model/templates";
import { validatableStepCount } from "@/exercise/steps/stepKinds";
import { matchRecordedKeysToSteps, unquoteChord } from "@/exercise/steps/stepMatching";
import { disarmAndStopCapture } from "@/practice/capture/captureArming";
import {
  type FileCompareResult,
  isSystemActionCorrect,
} from "@/practice/validation/fileCompareResult";
import { validateSystemActionFiles } from "@/practice/validation/validateSystemActionFiles";
import type { Submission } from "@/state/session/exerciseStatus";

const UNREADABLE_FILE =
  "The file could not be read. Save it in its original format, without a password.";

export interface ActionAttempt {
  exercise: ExerciseRecord;
  allExercises: ExerciseRecord[];
  mode: LearningMode;
  chapterAttemptId: string | undefined;
  guidedModeEnabled: boolean;
  /** What the guided panel has delivered so far. */
  panelAnswers: StepAnswer[] | null;
}

export interface MarkedAnswer extends Submission {
  /** How the learner's file differs from the expected outcome, one sentence for each difference. */
  differences?: string[];
  /** Why the answer could not be checked. */
  problem?: string;
}

export function isGuidedAttempt({ mode, guidedModeEnabled }: ActionAttempt): boolean {
  return guidedModeEnabled && mode === "learn";
}

/** Disarming discards the record, so it is read first. */
async function takeRecordedSteps(exercise: ExerciseRecord): Promise<StepAnswer[]> {
  const recorded = await getRecordedKeysWithTimestamps();
  // Reading has emptied the record, so giving up now would lose the learner's keys.
  await disarmAndStopCapture().catch((error) =>
    console.warn("[useExerciseActions] key capture was not stopped", error),
  );
  const chords = recorded.map(({ key }) => unquoteChord(key));
  return matchRecordedKeysToSteps(stepsOf(exercise), chords);
}

function differencesOf(comparison: FileCompareResult): string[] {
  if (!("reason" in comparison)) return [];
  if (comparison.reason === "error") return [UNREADABLE_FILE];
  return comparison.differences?.map(({ summary }) => summary) ?? [];
}

/** Marks an action by its saved file or, where none is compared, by the steps performed. */
export async function markAction(attempt: ActionAttempt): Promise<MarkedAnswer> {
  const { exercise, allExercises, mode, guidedModeEnabled, chapterAttemptId = null } = attempt;
  const isGuided = isGuidedAttempt(attempt);
  const answer = isGuided ? attempt.panelAnswers : await takeRecordedSteps(exercise);

  const steps = stepsOf(exercise);
  const requiredSteps = validatableStepCount(steps);
  const performedSteps = answer?.length ?? 0;
  const hasCompletedAllSteps = requiredSteps > 0 && performedSteps >= requiredSteps;
  const requiresTargetFileCompare = hasTargetFile(exercise);
  const comparison = await validateSystemActionFiles({ exercise, allExercises, chapterAttemptId });
  const isCorrect = isSystemActionCorrect({
    fileCompareResult: comparison,
    hasCompletedAllSteps,
    requiresTargetFileCompare,
  });

  console.log("[SA_FILE_COMPARE]", `submit validation (${isGuided ? "guided" : "flight/test"})`, {
    exerciseId: exercise.id,
    mode,
    requiresTargetFileCompare,
    totalStepCount: steps.length,
    validatableStepCount: requiredSteps,
    ...(isGuided
      ? { panelStepAnswerCount: performedSteps }
      : { guidedModeEnabled, reconstructedStepCount: performedSteps }),
    hasCompletedAllSteps,
    fileCompareKind: comparison.kind,
    fileCompareMatch: "match" in comparison ? comparison.match : null,
    fileCompareReason: "reason" in comparison ? comparison.reason : null,
    isCorrect,
    score: marksFor(exercise, isCorrect),
  });

  return { answer, isCorrect, differences: differencesOf(comparison) };
}
