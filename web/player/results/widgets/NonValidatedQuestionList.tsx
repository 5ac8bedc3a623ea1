import { classNames } from "@/frame/styles/classNames";
import { useTranslation } from "@/frame/translations/i18n";
import { learnerAnswerText } from "@/player/results/figures/answerText";
import { Accordion } from "@/resources/Accordion";
import { ReviewCard, type ReviewListProps } from "./ReviewCard";
import styles from "./review.module.css";

/** The answered questions that are never marked. */
export function NonValidatedQuestionList({ items, totalQuestions }: ReviewListProps) {
  const { t } = useTranslation("exercise");
  if (items.length === 0) return null;
  return (
    <Accordion title={t("review.nonValidatedQuestions")} titleHeadingLevel={2} defaultExpanded>
      <div className={styles.list} data-testid="non-validated-questions">
        {items.map((item) => (
          <ReviewCard
            key={item.originalIndex}
            item={item}
            totalQuestions={totalQuestions}
            notesHeading={t("review.note")}
          >
            <h3 className="authored-text">{item.exercise.question}</h3>
            <div>
              <h4>{t("review.yourAnswer")}</h4>
              <p className={classNames(styles.unmarked, "authored-text")}>
                {learnerAnswerText(item)}
              </p>
            </div>
          </ReviewCard>
        ))}
      </div>
    </Accordion>
  );
}
