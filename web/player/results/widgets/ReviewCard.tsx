import type { ReactNode } from "react";
import { templateDisplayName } from "@/exercise/answers/answerDisplay";
import { exerciseNotes } from "@/exercise/model/notes";
import { Badge } from "@/frame/controls/Badge";
import { Card } from "@/frame/controls/Card";
import { useTranslation } from "@/frame/translations/i18n";
import type { ReviewItem } from "@/player/results/figures/reviewItems";
import styles from "./review.module.css";

export interface ReviewListProps {
  items: ReviewItem[];
  totalQuestions: number;
}

interface ReviewCardProps {
  item: ReviewItem;
  totalQuestions: number;
  notesHeading: string;
  children: ReactNode;
}

/** The pills above a reviewed question and its notes below. */
export function ReviewCard({ item, totalQuestions, notesHeading, children }: ReviewCardProps) {
  const { t } = useTranslation("exercise");
  const marks = item.exercise.data.score ?? 0;
  const notes = exerciseNotes(item.exercise);
  return (
    <Card as="article" className={styles.card}>
      <div className={styles.pills}>
        <Badge variant="info">
          {t("review.question", { current: item.originalIndex, total: totalQuestions })}
        </Badge>
        <Badge>{templateDisplayName(item.exercise)}</Badge>
        <Badge variant="success">{`${marks} ${t(marks === 1 ? "review.mark" : "review.marks")}`}</Badge>
      </div>
      {children}
      {notes && (
        <div className={styles.notes}>
          <h4>{notesHeading}</h4>
          <p className="authored-text">{notes}</p>
        </div>
      )}
    </Card>
  );
}
