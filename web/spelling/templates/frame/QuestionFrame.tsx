import { type ReactNode, useEffect, useId } from "react";
import questionSound from "@/assets/sounds/question_navigation.mp3";
import { Button } from "@/frame/controls/Button";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusNow } from "@/frame/focus/moveFocus";
import { classNames } from "@/frame/styles/classNames";
import { playSound } from "@/practice/sounds/soundPlayer";
import { focusOnArrival } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { Spoken } from "@/spelling/controls/Spoken";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useOptionalSTLearnExercise } from "@/spelling/learn/STLearnExerciseProvider";
import { useDashboardShortcut } from "@/spelling/workflow/useDashboardShortcut";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { ListenButton, type ListenText } from "./ListenButton";
import styles from "./QuestionFrame.module.css";
import { SpellingFeedbackDialog } from "./SpellingFeedbackDialog";
import { QUESTION_TEXT_ID, type SpellingQuestion } from "./useSpellingQuestion";

interface QuestionFrameProps {
  question: SpellingQuestion;
  listen?: ListenText;
  /** Alt+I. */
  onFocusAnswer?: () => void;
  /** By default the question takes the focus again. */
  onTryAgain?: () => void;
  /** Replaces the feedback's own text for a wrong answer. */
  wrongAnswerText?: string;
  /** Follows the feedback's text. */
  feedbackDetails?: ReactNode;
  /** The answer's controls. */
  children: ReactNode;
}

const FOCUS_DELAY_MS = 300;

/** Everything of a spelling question but the controls of its answer. */
export function QuestionFrame(props: QuestionFrameProps) {
  const { question, listen, onFocusAnswer } = props;
  const { exercise, feedback } = question;
  const { description = "", data } = exercise;
  const { context: course, courseState } = useCourseState();
  const number = courseState.context.currentExerciseIndex + 1;
  const learn = useOptionalSTLearnExercise();
  const clueId = useId();

  useEffect(() => {
    // A chapter that is finished early passes through its last question.
    if (course.getSnapshot().matches("scoreShown")) return;
    playSound(questionSound);
    return focusOnArrival(() => document.getElementById(QUESTION_TEXT_ID), FOCUS_DELAY_MS);
  }, [course]);
  useDashboardShortcut(learn?.confirmBeforeLeave);
  useSpellingKeys([
    { key: "s", pausedByDialog: true, handler: question.submit },
    { key: "i", pausedByDialog: true, handler: () => onFocusAnswer?.() },
  ]);

  function tryAgain() {
    question.tryAgain();
    // The dialog would give the focus back only if nothing else had taken it meanwhile.
    if (props.onTryAgain) props.onTryAgain();
    else afterPaint(() => focusNow(document.getElementById(QUESTION_TEXT_ID)));
  }

  return (
    <div className={classNames(layout.stack, !learn && styles.alone)}>
      <div className={styles.head}>
        <div className={layout.stack}>
          <h2 id={QUESTION_TEXT_ID} tabIndex={-1} aria-describedby={clueId}>
            <Spoken as={`question ${number}.`}>Q{number}.</Spoken> {exercise.question}
          </h2>
          <div id={clueId}>
            <p className={styles.clue}>
              <Spoken as={description.replaceAll("______", ", dash, ")}>{description}</Spoken>
            </p>
            {data.custom?.itext && (
              <p className={layout.quiet}>
                <i>{data.custom.itext}</i>
              </p>
            )}
          </div>
        </div>
        {listen && data.custom?.showListen && (
          <ListenButton {...listen} isFeedbackShown={feedback !== null} />
        )}
      </div>
      {props.children}
      <div>
        <Button
          size="lg"
          aria-label="Submit, press Alt+S"
          disabled={!question.canSubmit}
          onClick={question.submit}
        >
          Submit
        </Button>
      </div>
      {feedback && (
        <SpellingFeedbackDialog
          feedback={feedback}
          text={feedback.verdict === "wrong" ? props.wrongAnswerText : undefined}
          onAction={feedback.action === "Continue" ? question.advance : tryAgain}
        >
          {props.feedbackDetails}
        </SpellingFeedbackDialog>
      )}
    </div>
  );
}
