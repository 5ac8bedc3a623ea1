import { Badge } from "@/frame/controls/Badge";
import type { Question } from "@/player/question/questionState";
import styles from "./QuestionHeader.module.css";

export function QuestionChips({ question, position }: { question: Question; position?: string }) {
  return (
    <div className={styles.chips}>
      {position && <Badge>{position}</Badge>}
      <Badge variant="info">{question.typeLabel}</Badge>
      <Badge>{`${question.exercise.data.score ?? 0} marks`}</Badge>
    </div>
  );
}
