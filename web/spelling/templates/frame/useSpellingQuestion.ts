import { useState } from "react";
import correctSound from "@/assets/sounds/True_Fb.mp3";
import wrongSound from "@/assets/sounds/Wrong_Fb.mp3";
import type { SpellingFeedback } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import { marksFor } from "@/exercise/model/templates";
import { focusNow } from "@/frame/focus/moveFocus";
import { playSound } from "@/practice/sounds/soundPlayer";
import { useOptionalSTLearnExercise } from "@/spelling/learn/STLearnExerciseProvider";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { feedbackEntry } from "@/spelling/templates/rules/feedbackEntry";
import { isAccepted } from "@/spelling/templates/rules/words";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isFinished, MAX_ATTEMPTS } from "@/state/session/exerciseStatus";
import { useExerciseState } from "@/state/template-course/ExerciseStateProvider";

export const QUESTION_TEXT_ID = "questionText";

export interface TemplateProps {
  exercise: ExerciseRecord;
}

/** A "close" answer passes, but earns no marks in a test. */
export type Verdict = "right" | "close" | "wrong";

interface QuestionRules {
  /** By default: the answer is not blank. */
  isComplete?: (answer: string) => boolean;
  /** By default: the answer is one of the accepted words. */
  judge?: (answer: string) => Verdict;
  practiceAfterReveal?: boolean;
}

export interface Feedback {
  entry: SpellingFeedback;
  verdict: Verdict;
  action: "Continue" | "Try Again";
  showAnswerDetails: boolean;
}

/** The answer that settles the exercise already: a right one in learn mode, any in a test. */
function useSettledAnswer(exercise: ExerciseRecord): string | undefined {
  const status = useOptionalSTLearnExercise()?.status;
  const { mode, data } = useSpellingLearner();
  const { exerciseState, isStateSynchronized } = useExerciseState({
    currentExerciseId: exercise.id,
  });
  if (isFinished(status) && status?.isCorrect) return String(status.userAnswer ?? "");

  const { completed, userAnswer } = exerciseState.context;
  const isAskedAgain = mode === "learn" || data.stateOfDashboard === "improvement";
  return isStateSynchronized && completed && !isAskedAgain ? String(userAnswer ?? "") : undefined;
}

export type SpellingQuestion = ReturnType<typeof useSpellingQuestion>;

/** What the five templates share: the answer, its check, the feedback and the way on. */
export function useSpellingQuestion(exercise: ExerciseRecord, rules: QuestionRules = {}) {
  const { context: course, courseState } = useCourseState();
  const { context: exerciseService } = useExerciseState();
  const { mode, record } = useSpellingLearner();
  const learn = useOptionalSTLearnExercise();
  const settledAnswer = useSettledAnswer(exercise);
  const [draft, setAnswer] = useState("");
  const [tries, setTries] = useState(0);
  const [feedback, setFeedback] = useState<Feedback | null>(null);
  const [isHandedIn, setHandedIn] = useState(false);

  const answer = settledAnswer ?? draft;
  const isLocked = settledAnswer !== undefined || isHandedIn;
  const canSubmit = !isLocked && (rules.isComplete?.(answer) ?? answer.trim() !== "");

  function submit() {
    if (!canSubmit || feedback) return;
    const verdict = rules.judge?.(answer) ?? (isAccepted(exercise, answer) ? "right" : "wrong");
    const isCorrect = verdict !== "wrong";
    playSound(verdict === "right" ? correctSound : wrongSound);
    // The dialog gives the focus back to where it was.
    focusNow(document.getElementById(QUESTION_TEXT_ID));

    const { practiceAfterReveal } = rules;
    const status = learn?.submit({ answer, isCorrect, practiceAfterReveal });
    const attempts = status?.attempts ?? tries + 1;
    const texts = courseState.context.currentCourse?.custom?.spellingTool?.feedback[mode];
    setTries(attempts);
    setFeedback({
      entry: feedbackEntry(texts, isCorrect, attempts),
      verdict,
      action: isCorrect || mode === "test" ? "Continue" : "Try Again",
      showAnswerDetails: !isCorrect && (status?.showAnswer ?? attempts >= MAX_ATTEMPTS),
    });
  }

  function handInTestAnswer() {
    const score = marksFor(exercise, feedback?.verdict === "right");
    setHandedIn(true);
    exerciseService.send({ type: "COMPLETE_EXERCISE", justCompleted: true, userAnswer: answer });
    record({
      type: "EXERCISE_COMPLETE",
      id: exercise.id,
      mode,
      data: { score, userAnswer: answer, exercise },
    });
  }

  function advance() {
    setFeedback(null);
    if (learn) return learn.advanceAfterFeedback();
    if (mode === "test") handInTestAnswer();
    course.send({ type: "NEXT" });
  }

  function tryAgain() {
    setFeedback(null);
    setAnswer("");
  }

  return { exercise, answer, setAnswer, isLocked, canSubmit, submit, feedback, advance, tryAgain };
}
