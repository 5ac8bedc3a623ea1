import { Card } from "@/frame/controls/Card";
import { classNames } from "@/frame/styles/classNames";
import { ExerciseActionBar } from "@/player/action-bar/ExerciseActionBar";
import type { QuestionScreen } from "@/player/question/useQuestionScreen";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { AnswerArea } from "./AnswerArea";
import { AnswerOutcomeBanner } from "./AnswerOutcomeBanner";
import { ExerciseMetricsStrip } from "./ExerciseMetricsStrip";
import { InlineAnswerFeedback } from "./InlineAnswerFeedback";
import styles from "./QuestionCard.module.css";
import { QuestionHeader } from "./QuestionHeader";

const CONTEXT_ID = "learner-exercise-context";
const POSITION_ID = "learner-exercise-position";
const QUESTION_ID = "learner-exercise-question";

/** A screen reader gets the question first and the figures last; the eye gets them on top. */
export function QuestionCard({ screen }: { screen: QuestionScreen }) {
  const { question, moves, actions } = screen;
  const { exercise, outcome } = question;
  const { allExercises, currentIndex } = useChapterRun();
  const context = exercise.description?.trim();
  const submit = { enabled: screen.submitEnabled, onSubmit: actions.handleSubmitAnswer };

  return (
    <Card
      data-question-focus
      role="group"
      tabIndex={-1}
      aria-labelledby={[context && CONTEXT_ID, POSITION_ID, QUESTION_ID].filter(Boolean).join(" ")}
      className={classNames(styles.card, "suppress-tabindex-focus")}
    >
      {outcome && <AnswerOutcomeBanner outcome={outcome} className={styles.outcome} />}
      {context && (
        <h3 id={CONTEXT_ID} className={classNames(styles.context, "authored-text")}>
          {context}
        </h3>
      )}
      <p id={POSITION_ID} className={styles.position}>
        {`Question ${currentIndex + 1} of ${allExercises.length}`}
      </p>
      <h3 id={QUESTION_ID} className={classNames(styles.question, "authored-text")}>
        {exercise.question}
      </h3>
      <div className={styles.answer}>
        <AnswerArea screen={screen} />
      </div>
      <QuestionHeader question={question} className={styles.header} />
      <ExerciseMetricsStrip className={styles.metrics} />
      {question.marking === "conceptual" &&
        !question.hasFeedbackDialog &&
        question.attempts > 0 && (
          <InlineAnswerFeedback question={question} className={styles.feedback} />
        )}
      <div className={styles.actions}>
        <ExerciseActionBar
          moves={moves}
          submit={question.isWindowsOnlyHere ? undefined : submit}
          isSystemActionExercise={question.isAction}
        />
      </div>
    </Card>
  );
}
