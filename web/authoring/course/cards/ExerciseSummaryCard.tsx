import { Pencil } from "lucide-react";
import { CommentsButton } from "@/authoring/course/comments/CommentsButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { countOf } from "@/authoring/plural";
import type { PayloadExercise } from "@/data/records/coursePayload";
import { Badge } from "@/frame/controls/Badge";
import { Button } from "@/frame/controls/Button";
import { exerciseKindLabel, optionMarker } from "./cardLabels";
import styles from "./cards.module.css";
import { Fact } from "./Fact";

export const exerciseEditButtonId = (exerciseId: string) => `exercise-${exerciseId}-edit`;

interface ExerciseSummaryCardProps {
  exercise: PayloadExercise;
  index: number;
  onEdit: () => void;
  onComment: () => void;
}

export function ExerciseSummaryCard(props: ExerciseSummaryCardProps) {
  const { exercise, index, onEdit, onComment } = props;
  const { options, commentCount = 0 } = exercise;
  const kind = exerciseKindLabel(exercise);

  return (
    <div className={styles.card}>
      <div className={layout.spread}>
        <Badge variant={kind === "Conceptual" ? "neutral" : "info"}>{kind}</Badge>
        <div className={layout.row}>
          {commentCount > 0 && (
            <CommentsButton onClick={onComment}>{countOf(commentCount, "Comment")}</CommentsButton>
          )}
          <Button
            id={exerciseEditButtonId(exercise.id)}
            data-exercise-edit
            variant="secondary"
            size="sm"
            icon={<Pencil aria-hidden />}
            aria-label={`Edit exercise ${index + 1}`}
            onClick={onEdit}
          >
            Edit
          </Button>
        </div>
      </div>
      <Fact label={`Question ${index + 1}:`} text={exercise.question} />
      <Fact label="Answer:" text={String(exercise.answer ?? "")} />
      {options && options.length > 0 && (
        <div className={styles.fact}>
          <strong>Options:</strong>
          <ul className={styles.options}>
            {options.map((option, position) => (
              <li key={position}>{`${optionMarker(position)}. ${option}`}</li>
            ))}
          </ul>
        </div>
      )}
      <Fact label="Notes:" text={exercise.notes} />
    </div>
  );
}
