import { NOT_ANSWERED } from "@/exercise/answers/answerDisplay";
import { effectiveExercise, hasSubQuestion } from "@/exercise/model/subQuestion";
import { isActionExercise } from "@/exercise/model/templates";
import { useTranslation } from "@/frame/translations/i18n";
import { CorrectAnswerBox, WrongAnswerBox } from "@/player/dialogs/AnswerBoxes";
import { learnerAnswerText } from "@/player/results/figures/answerText";
import {
  answerVerdict,
  correctAnswerText,
  isAnsweredByKeys,
  type ReviewItem,
} from "@/player/results/figures/reviewItems";
import { Accordion } from "@/resources/Accordion";
import { KeystrokeComparison } from "./KeystrokeComparison";
import { ReviewCard, type ReviewListProps } from "./ReviewCard";
import styles from "./review.module.css";

/** The skipped, unanswered and wrong questions, each with its correct answer. */
export function ReviewQuestionList({ items, totalQuestions }: ReviewListProps) {
  const { t } = useTranslation("exercise");
  if (items.length === 0) return null;
  return (
    <Accordion title={t("review.accordionTitle")} titleHeadingLevel={2} defaultExpanded>
      <div className={styles.list}>
        {items.map((item) => (
          <ReviewCard
            key={item.originalIndex}
            item={item}
            totalQuestions={totalQuestions}
            notesHeading={t("review.explanation")}
          >
            {isActionExercise(item.exercise) && hasSubQuestion(item.exercise) && (
              <p>{t("systemAction.subQuestionPrompt")}</p>
            )}
            <h3 className="authored-text">{effectiveExercise(item.exercise).question}</h3>
            {isAnsweredByKeys(item) ? <KeystrokeComparison {...item} /> : <Answers item={item} />}
          </ReviewCard>
        ))}
      </div>
    </Accordion>
  );
}

function Answers({ item }: { item: ReviewItem }) {
  const { t } = useTranslation("exercise");
  const verdict = answerVerdict(item);
  const AnswerBox = verdict === "wrong" ? WrongAnswerBox : CorrectAnswerBox;
  const correctAnswer = correctAnswerText(item);
  const hasSeveral = item.exercise.data.template === "mcq-multiple";
  return (
    <>
      <div>
        <h4>{t("review.yourAnswer")}</h4>
        {verdict === "missing" ? (
          <p className={styles.missing}>{NOT_ANSWERED}</p>
        ) : (
          <AnswerBox>{learnerAnswerText(item)}</AnswerBox>
        )}
      </div>
      {correctAnswer !== undefined && (
        <div>
          <h4 className={styles.correct}>
            {t(hasSeveral ? "review.correctAnswers" : "review.correctAnswer")}
          </h4>
          <CorrectAnswerBox>{correctAnswer}</CorrectAnswerBox>
        </div>
      )}
    </>
  );
}
