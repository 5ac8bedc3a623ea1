import { useRef, useState } from "react";
import type { StepAnswer, UserAnswer } from "@/data/records/answer";
import { announce } from "@/frame/announcer/announce";
import { showToast } from "@/frame/toast/showToast";
import type { Question } from "@/player/question/questionState";
import type { Overlays } from "@/player/question/useOverlays";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useExerciseQuestionNavigation } from "@/player/session/useExerciseQuestionNavigation";
import { dismissGuidedPanel } from "@/practice/panel/panelWindow";
import { resetWorkbookAndAnnounce } from "@/practice/workspaces/resetWorkbook";
import { shouldResetAfterSubmit } from "@/practice/workspaces/retryReset";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useChapterAttempt } from "@/state/session/ChapterAttemptProvider";
import { isExerciseLocked } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { type ActionAttempt, isGuidedAttempt, type MarkedAnswer } from "./markAction";
import { markAnswer } from "./markAnswer";
import { outcomeMessage } from "./outcomeMessage";

const NOT_SUBMITTED = "Your answer could not be submitted. Please try again.";

export interface SubmitInputs {
  question: Question;
  userAnswer: UserAnswer | null;
  guidedModeEnabled: boolean;
  getPanelAnswers: () => StepAnswer[] | null;
  overlays: Overlays;
}

/** One announcement, because a second assertive one would cut the first short. */
function announceOutcome({ problem }: MarkedAnswer, outcome: string | undefined): void {
  const message = [problem, outcome].filter(Boolean).join(" ");
  if (message) announce(message, "assertive");
}

/** The road of one answer: marked, handed to the session, saved, and answered with its outcome. */
export function useSubmitAnswer(inputs: SubmitInputs) {
  const { question, userAnswer, guidedModeEnabled, overlays } = inputs;
  const { exercise, mode } = question;
  const { allExercises, persistLearnDraft } = useChapterRun();
  const { sessionService } = useExerciseSession();
  const { context: course } = useCourseState();
  const { reviewActive } = useSkippedQuestionsReview();
  const { isLastExercise, forceNextAfterSubmit } = useExerciseQuestionNavigation();
  const attemptId = useChapterAttempt()?.attemptId;
  const isSubmitting = useRef(false);
  const [differences, setDifferences] = useState<string[]>([]);

  function endTestAnswer(marked: MarkedAnswer) {
    if (isLastExercise && !reviewActive) {
      announceOutcome(
        marked,
        "Answer submitted. You are on the last question. Finish exercise confirmation opened.",
      );
      overlays.show("finish");
    } else {
      announceOutcome(marked, "Answer submitted. Moving to next question.");
      forceNextAfterSubmit();
    }
  }

  async function endLearnAnswer(attempt: ActionAttempt, marked: MarkedAnswer) {
    if (question.marking === "action") {
      const shouldReset = shouldResetAfterSubmit({
        mode,
        isCorrect: marked.isCorrect,
        requiresTargetFileCompare: question.hasTargetFile,
        chapterAttemptId: attemptId,
        attemptsAfterSubmit: question.attempts + 1,
      });
      if (shouldReset) await resetWorkbookAndAnnounce({ attemptId, exercise, allExercises });
      if (isGuidedAttempt(attempt)) dismissGuidedPanel();
    }
    if (question.marking === "unchecked") overlays.show("notes");
    else if (question.hasFeedbackDialog) overlays.show("feedback");
    announceOutcome(marked, outcomeMessage(question, marked));
  }

  async function submit() {
    const attempt: ActionAttempt = {
      exercise,
      allExercises,
      mode,
      guidedModeEnabled,
      chapterAttemptId: attemptId,
      panelAnswers: inputs.getPanelAnswers(),
    };
    const marked = await markAnswer(attempt, userAnswer);
    if (!marked) return;

    sessionService.send({ type: "SUBMIT_ANSWER", exerciseId: exercise.id, ...marked });
    persistLearnDraft();
    setDifferences(marked.differences ?? []);

    // Marking on the desktop takes a while, and the learner may have moved on meanwhile.
    const isStillShown = course.getSnapshot().context.currentExercise?.id === exercise.id;
    if (mode === "learn") await endLearnAnswer(attempt, marked);
    else if (isStillShown) endTestAnswer(marked);
  }

  async function handleSubmitAnswer() {
    if (isSubmitting.current) return;
    if (mode === "learn" && isExerciseLocked(question.status)) {
      announce("This question is locked and cannot be attempted again.", "assertive");
      return;
    }
    isSubmitting.current = true;
    try {
      await submit();
    } catch (error) {
      console.error("[useExerciseActions] submission abandoned", error);
      showToast("error", NOT_SUBMITTED, { announce: "assertive" });
    } finally {
      isSubmitting.current = false;
    }
  }

  return { handleSubmitAnswer, differences };
}
