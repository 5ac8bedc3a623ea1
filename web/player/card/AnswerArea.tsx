import { useEffect } from "react";
import type { ExerciseRecord } from "@/data/records/exercise";
import { Alert } from "@/frame/controls/Alert";
import { classNames } from "@/frame/styles/classNames";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useTranslation } from "@/frame/translations/i18n";
import type { QuestionScreen } from "@/player/question/useQuestionScreen";
import { isFinished } from "@/state/session/exerciseStatus";
import styles from "./AnswerArea.module.css";
import { SystemActionInstructions } from "./SystemActionInstructions";
import { WindowsOnlyNotice } from "./WindowsOnlyNotice";

const PROMPT_ID = "learner-exercise-sub-question-prompt";
const SUB_QUESTION_ID = "learner-exercise-sub-question";

export function AnswerArea({ screen }: { screen: QuestionScreen }) {
  const { t } = useTranslation("exercise");
  const { exercise, subQuestion, isAction, isWindowsOnlyHere } = screen.question;
  if (isWindowsOnlyHere) return <WindowsOnlyNotice onSkip={screen.actions.handleSkipQuestion} />;

  return (
    <>
      {isAction && <SystemActionInstructions screen={screen} />}
      {subQuestion ? (
        <div className={styles.subQuestion}>
          <p id={PROMPT_ID} className={styles.prompt}>
            {t("systemAction.subQuestionPrompt")}
          </p>
          <p id={SUB_QUESTION_ID} className={classNames(styles.question, "authored-text")}>
            {subQuestion.question}
          </p>
          <AnswerWidget
            screen={screen}
            exercise={subQuestion}
            describedBy={`${PROMPT_ID} ${SUB_QUESTION_ID}`}
          />
        </div>
      ) : (
        <AnswerWidget screen={screen} exercise={exercise} />
      )}
    </>
  );
}

interface AnswerWidgetProps {
  screen: QuestionScreen;
  exercise: ExerciseRecord;
  describedBy?: string;
}

function AnswerWidget({ screen, exercise, describedBy }: AnswerWidgetProps) {
  const renderExerciseTemplate = useRenderTemplate();
  const { status, showAnswer, isAnswerable } = screen.question;
  const widget = renderExerciseTemplate(exercise.data.template, exercise, {
    userAnswer: screen.userAnswer,
    onAnswerChange: screen.setUserAnswer,
    onRequestSubmit: screen.actions.handleSubmitAnswer,
    isCompleted: isFinished(status),
    isDisabled: !isAnswerable,
    showAnswer,
    optionGroupResetKey: screen.optionGroupResetKey,
    questionDescribedById: describedBy,
  });
  return widget ?? <UnknownTemplate exercise={exercise} />;
}

function UnknownTemplate({ exercise }: { exercise: ExerciseRecord }) {
  const { template, templateData } = exercise.data;
  useEffect(
    () => console.error("[ExerciseWrapper] No component returned for template:", template),
    [template],
  );
  return (
    <Alert>
      <p>{`Error: Unable to render exercise template "${template}"`}</p>
      <p className={styles.data}>Template data: {JSON.stringify(templateData, null, 2)}</p>
    </Alert>
  );
}
