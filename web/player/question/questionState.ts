import type { ExerciseStatus } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { expectedAnswerOf, hasAnswer } from "@/exercise/answers/answerChecking";
import { formatCorrectAnswer, formatDynamicValue } from "@/exercise/answers/answerDisplay";
import { hasEnvironmentFile, hasReferenceFile, hasTargetFile } from "@/exercise/files/preSteps";
import { hasSkipValidation, isAlwaysPassExercise } from "@/exercise/model/nonValidated";
import { exerciseNotes } from "@/exercise/model/notes";
import { hasSubQuestion, subQuestionExerciseOf } from "@/exercise/model/subQuestion";
import {
  type GeneralTemplate,
  isActionExercise,
  isDynamicAnswerExercise,
  isGeneralTemplate,
} from "@/exercise/model/templates";
import { isWindowsOnlyExercise } from "@/exercise/model/windowsOnly";
import { getPlatformInfo } from "@/frame/shortcuts/platformInfo";
import { canOpenFiles, showsStartAttempt } from "@/practice/opening/openFilesPolicy";
import type { SessionContext } from "@/state/session/exerciseSessionMachine";
import { isExerciseLocked, isFinished, MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import { canAnswerExercise } from "@/state/session/sessionFigures";

/** How an exercise is marked. */
export type Marking = "unchecked" | "subQuestion" | "action" | "probe" | "conceptual";

const TYPE_LABELS: Record<GeneralTemplate, string> = {
  "mcq-single": "Single Select Answer",
  "true-false": "Single Select Answer",
  "mcq-multiple": "Multiple Select Answer",
  "text-answer": "Short Answer",
  "system-action": "Action Based",
  "dynamic-answer": "Dynamic Answer",
};

export function markingOf(exercise: ExerciseRecord): Marking {
  if (isDynamicAnswerExercise(exercise)) return "probe";
  if (!isActionExercise(exercise)) return "conceptual";
  if (hasSkipValidation(exercise)) return "unchecked";
  return hasSubQuestion(exercise) ? "subQuestion" : "action";
}

function correctAnswerText(exercise: ExerciseRecord, status: ExerciseStatus | undefined): string {
  if (isDynamicAnswerExercise(exercise)) return formatDynamicValue(status?.expectedAnswer);
  if (isActionExercise(exercise) && !hasSubQuestion(exercise)) return "";
  return formatCorrectAnswer(exercise, expectedAnswerOf(exercise));
}

function answerOutcomeOf(mode: LearningMode, status: ExerciseStatus | undefined) {
  if (mode !== "learn" || !status || status.isSkipped || status.validationSkipped) return undefined;
  if (status.isCorrect) return status.isCompleted ? ("correct" as const) : undefined;
  return status.attempts >= MAX_ATTEMPTS ? ("incorrect" as const) : undefined;
}

function isAnswerShown(mode: LearningMode, status: ExerciseStatus | undefined): boolean {
  if (mode === "test" || !status || status.isSkipped) return false;
  return status.isCorrect || status.showAnswer || status.isCompleted;
}

export type Question = ReturnType<typeof questionOf>;

/** Everything that the screen shows and allows for one exercise, as the session stands. */
export function questionOf(exercise: ExerciseRecord, session: SessionContext) {
  const { mode } = session;
  const { template } = exercise.data;
  const status = session.exercises[exercise.id];
  const attempts = status?.attempts ?? 0;
  const marking = markingOf(exercise);
  const isAction = isActionExercise(exercise);
  const files = {
    hasEnvironmentFile: hasEnvironmentFile(exercise),
    hasReferenceFile: hasReferenceFile(exercise),
    hasTargetFile: hasTargetFile(exercise),
  };
  const showStartAttempt =
    isAction && showsStartAttempt({ ...files, skipValidationEnabled: marking === "unchecked" });

  return {
    ...files,
    exercise,
    subQuestion: isAction ? subQuestionExerciseOf(exercise) : undefined,
    mode,
    status,
    attempts,
    /** 0 too where tries no longer count: in a test, and after the right answer. */
    attemptsRemaining:
      mode === "test" || status?.isCorrect ? 0 : Math.max(0, MAX_ATTEMPTS - attempts),
    marking,
    isAction,
    isAlwaysPass: isAlwaysPassExercise(exercise),
    isWindowsOnlyHere: getPlatformInfo().isMac && isWindowsOnlyExercise(exercise),
    isAnswerable: canAnswerExercise(session, exercise.id),
    showAnswer: isAnswerShown(mode, status),
    outcome: answerOutcomeOf(mode, status),
    hasFeedbackDialog: marking !== "unchecked" && isGeneralTemplate(template),
    typeLabel: isGeneralTemplate(template) ? TYPE_LABELS[template] : "Question",
    explanation: exerciseNotes(exercise) ?? "",
    formattedCorrectAnswer: correctAnswerText(exercise, status),
    showStartAttempt,
    canStartAttempt: showStartAttempt && !isExerciseLocked(status) && !isFinished(status),
    showOpenFiles: isAction && canOpenFiles(status, files),
  };
}

export function canSubmitAnswer(
  question: Question,
  { userAnswer, systemActionStarted }: { userAnswer: unknown; systemActionStarted: boolean },
): boolean {
  if (!question.isAction) return question.isAnswerable && hasAnswer(userAnswer);
  if (isFinished(question.status)) return false;
  if (question.showStartAttempt && !systemActionStarted) return false;
  return question.subQuestion === undefined || hasAnswer(userAnswer);
}
