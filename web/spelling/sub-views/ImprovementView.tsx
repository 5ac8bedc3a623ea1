import { useCallback } from "react";
import { getModuleById } from "@/data/courses/courseQueries";
import { fetchIncorrectExercises } from "@/data/progress/progressQueries";
import { SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import type { ExerciseRecord } from "@/data/records/exercise";
import { useLocalQuery } from "@/spelling/learner/useLocalQuery";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { ContinueCard } from "./ContinueCard";
import { SubViewFrame, type SubViewProps } from "./SubViewFrame";

function groupByLevel(mistakes: ExerciseRecord[]) {
  const levelOf = ({ hierarchy }: ExerciseRecord) => hierarchy?.moduleIds.at(-1) ?? "";
  const levelIds = [...new Set(mistakes.map(levelOf))].filter(
    (id) => id !== SELF_EVALUATION_MODULE_ID,
  );
  return Promise.all(
    levelIds.map(async (id) => ({
      id,
      title: (await getModuleById(id))?.title ?? "",
      exercises: mistakes.filter((exercise) => levelOf(exercise) === id),
    })),
  );
}

/** The exercises that were missed in learn mode, to be tried again as a test. */
export function ImprovementView({ onClose }: SubViewProps) {
  const { context: course } = useCourseState();
  const { user, courseId, store } = useSpellingLearner();
  const userId = user?.id;
  const query = useCallback(
    () => fetchIncorrectExercises({ courseId, userId }).then(groupByLevel),
    [courseId, userId],
  );
  const groups = useLocalQuery(query, []);
  if (!groups) return null;

  async function practise(exercises: ExerciseRecord[]) {
    await store({ stateOfDashboard: "improvement", mode: "test" });
    course.send({ type: "LOAD_MIXED_EXERCISES", exercises });
  }

  return (
    <SubViewFrame
      name="Improvement"
      emptyText="No improvement items are available."
      onClose={onClose}
    >
      {groups.map(({ id, title, exercises }) => (
        <ContinueCard
          key={id}
          title={`${title} Exercises`}
          statusLabel="Exercises status"
          status={`Incorrect: ${exercises.length}`}
          onContinue={() => practise(exercises)}
        />
      ))}
    </SubViewFrame>
  );
}
