import { useEffect } from "react";
import { resolveSessionMode } from "@/data/drafts/sessionModes";
import { actionsOfMode, getExerciseCompletion } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction } from "@/data/records/progress";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { clearSpellingCompletionTime } from "@/state/template-course/completionTime";
import { useExerciseState } from "@/state/template-course/ExerciseStateProvider";
import { useUserValue } from "@/state/user/UserProvider";

/** A test that was broken off keeps its answers; one that was finished is asked afresh. */
function sinceLastTest(actions: ProgressAction[] | undefined, chapterId: string | undefined) {
  const end = actionsOfMode(actions, "test").find(
    ({ type, id }) => type === "CHAPTER_COMPLETE" && id === chapterId,
  );
  if (!end) return actions;
  return actions?.filter(({ mode, timestamp }) => mode !== "test" || timestamp > end.timestamp);
}

/** Keeps a template course's exercise state on the exercise shown, and on what is known of it. */
export function useTemplateCourseExercise(mode: LearningMode): void {
  const { courseState } = useCourseState();
  const { currentCourse, currentChapter, currentExercise } = courseState.context;
  const userId = useUserValue(({ user }) => user?.id);
  const sessionMode = useExerciseSession().context.mode;

  const isTemplate = isTemplateCourse(currentCourse);
  const exercise = isTemplate ? currentExercise : null;
  const [courseId, chapterId] = [currentCourse?.id, currentChapter?.id];
  const {
    context: service,
    exerciseState,
    isStateSynchronized,
  } = useExerciseState({
    currentExerciseId: exercise?.id,
  });

  useEffect(() => {
    if (!isTemplate || userId === undefined || !courseId || !chapterId) return;
    clearSpellingCompletionTime({ userId, courseId, chapterId, mode });
  }, [isTemplate, userId, courseId, chapterId, mode]);

  // The same exercise may be opened next in the other mode, where it is still unanswered.
  useEffect(() => () => service.send({ type: "RESET" }), [service]);

  const isIdle = exerciseState.matches("idle");
  useEffect(() => {
    if (!exercise) return;
    if (isIdle) service.send({ type: "LOAD_EXERCISE", exercise });
    else if (!isStateSynchronized) service.send({ type: "RESET" });
  }, [service, exercise, isIdle, isStateSynchronized]);

  // A walk through the mistakes asks again what has been answered before.
  const isMixed =
    courseState.matches("mixedExercises") || courseState.matches("mixedExerciseSelected");
  const userActions = useUserValue(({ progress }) => (isTemplate ? progress?.actions : undefined));
  useEffect(() => {
    if (!exercise || !isStateSynchronized || isMixed) return;
    const { completed, score, userAnswer, userAnswerSteps } = getExerciseCompletion({
      userActions: sinceLastTest(userActions, chapterId),
      exerciseId: exercise.id,
      mode: resolveSessionMode({ isSTLearn: mode === "learn", courseId, chapterId, sessionMode }),
    });
    if (!completed) return;
    service.send({ type: "COMPLETE_EXERCISE", userAnswer, userScore: score, userAnswerSteps });
  }, [
    service,
    exercise,
    isStateSynchronized,
    isMixed,
    userActions,
    mode,
    courseId,
    chapterId,
    sessionMode,
  ]);
}
