import { isActionExercise } from "@/exercise/model/templates";
import { Button } from "@/frame/controls/Button";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useExerciseState } from "@/state/template-course/ExerciseStateProvider";
import { BackButton } from "./BackButton";
import styles from "./TemplateCourseActionBar.module.css";

function useForwardActions() {
  const { context: course, courseState } = useCourseState();
  const { context: exercise, exerciseState } = useExerciseState();
  const { currentCourse } = courseState.context;
  const { currentExercise, completed } = exerciseState.context;
  const showsExercise =
    courseState.matches("exerciseSelected") || courseState.matches("mixedExerciseSelected");
  const showsAction = showsExercise && currentExercise && isActionExercise(currentExercise);

  return [
    {
      label: "exercises",
      name: "startExercises",
      shown: courseState.matches("chapterSelected"),
      disabled: false,
      run: () => course.send({ type: "START_EXERCISES" }),
    },
    {
      label: "guided",
      name: "startGuidedMode",
      shown: showsAction,
      disabled: completed,
      run: () => exercise.send({ type: "START_EXERCISE", mode: "guided" }),
    },
    {
      label: "flight",
      name: "startFlightMode",
      shown: showsAction,
      disabled: completed,
      run: () => exercise.send({ type: "START_EXERCISE", mode: "flight" }),
    },
    {
      label: "complete",
      name: "markComplete",
      shown: showsExercise && !completed && currentCourse && !currentCourse.data?.hideCompleteBtn,
      disabled: false,
      run: () => exercise.send({ type: "COMPLETE_EXERCISE", justCompleted: true }),
    },
    {
      label: "next",
      name: "goToNextExercise",
      shown: (showsExercise && completed) || courseState.matches("scoreShown"),
      disabled: false,
      run: () => course.send({ type: "NEXT" }),
    },
  ] as const;
}

/** The bar at the foot of the page from which a template course is driven. */
export function TemplateCourseActionBar({ id }: { id?: string }) {
  const { t } = useTranslation("common");
  const actions = useForwardActions().filter(({ shown }) => shown);

  return (
    <nav id={id} aria-label={t("bottomNavLabel")} tabIndex={-1} className={styles.bar}>
      <BackButton />
      <div className={styles.forward}>
        {actions.map(({ label, name, disabled, run }) => (
          <Button
            key={label}
            variant="secondary"
            aria-label={t(name)}
            disabled={disabled}
            onClick={run}
          >
            {t(label)}
          </Button>
        ))}
      </div>
    </nav>
  );
}
