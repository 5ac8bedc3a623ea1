import { useNavigate } from "react-router";
import { ExerciseSummaryCard } from "@/authoring/course/cards/ExerciseSummaryCard";
import type { ExercisePageState } from "@/authoring/course/navigationState";
import layout from "@/authoring/forms/formLayout.module.css";
import { exerciseEditorPath } from "@/authoring/paths";
import { countOf } from "@/authoring/plural";
import type { PayloadExercise } from "@/data/records/coursePayload";
import styles from "./chapter.module.css";
import type { ChapterSectionProps } from "./sectionProps";

const HEADING_ID = "exercise-heading";

interface ExerciseSectionProps extends ChapterSectionProps {
  courseId: string;
  exercises: PayloadExercise[];
}

export function ExerciseSection({
  courseId,
  chapter,
  exercises,
  onComments,
}: ExerciseSectionProps) {
  const navigate = useNavigate();
  const count = exercises.length;

  function edit(exercise: PayloadExercise) {
    const state: ExercisePageState = { exercise, chapter };
    void navigate(exerciseEditorPath(courseId, chapter.id, exercise.id), { state });
  }

  return (
    <section aria-labelledby={HEADING_ID} className={styles.section}>
      <h2 id={HEADING_ID}>
        Exercise {count > 0 && <span className={styles.count}>({count})</span>}
      </h2>
      {count === 0 ? (
        <p role="status" aria-live="polite" className={layout.note}>
          No exercises yet.
        </p>
      ) : (
        <ul aria-label={`${countOf(count, "exercise")} in this chapter`} className={layout.list}>
          {exercises.map((exercise, index) => (
            <li key={exercise.id}>
              <ExerciseSummaryCard
                exercise={exercise}
                index={index}
                onEdit={() => edit(exercise)}
                onComment={() =>
                  onComments({
                    breadcrumb: "Exercise",
                    title: exercise.question,
                    itemId: exercise.id,
                  })
                }
              />
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
