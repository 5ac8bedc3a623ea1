import type { Ref } from "react";
import { PageTitles } from "@/frame/page/pageTitles";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { ExerciseBreadcrumb } from "./ExerciseBreadcrumb";
import styles from "./ExercisePageHeader.module.css";
import { MODE_LABELS } from "./modeLabels";

export function ExercisePageHeader({ ref }: { ref: Ref<HTMLHeadingElement> }) {
  const { currentChapter } = useCourseState().courseState.context;
  const { mode } = useExerciseSession().context;
  return (
    <header className={styles.header}>
      <ExerciseBreadcrumb />
      <h2 ref={ref} id="learner-exercise-page-heading" tabIndex={-1}>
        {`${currentChapter?.title || PageTitles.EXERCISE} (${MODE_LABELS[mode]})`}
      </h2>
    </header>
  );
}
