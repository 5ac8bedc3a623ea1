import { useMemo } from "react";
import { actionsOfMode, statsOfMode } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction, UserProgress } from "@/data/records/progress";
import { spellingToolMode } from "@/data/users/productProps";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { type CourseContext, type CourseLevel, currentItemOf } from "@/state/course/courseContext";
import { useUser } from "@/state/user/UserProvider";

export interface ScoreSummary {
  type: CourseLevel;
  id: string;
  courseId: string;
  score: number;
  maxScore: number;
  totalExercises: number;
  correctExercises: number;
  /** The recorded answers to the target's exercises. */
  actions: ProgressAction[];
}

/** The innermost of the chapter, the module and the course that is open. */
export function scoreSummaryTarget(course: CourseContext): CourseLevel {
  if (course.currentChapter) return "chapter";
  return course.currentModule ? "module" : "course";
}

export function scoreSummaryOf(
  course: CourseContext,
  type: CourseLevel,
  progress: UserProgress | null,
  mode: LearningMode,
): ScoreSummary | null {
  const id = currentItemOf(course, type)?.id;
  const stats = statsOfMode(progress, mode);
  if (!id || !stats || !course.currentCourse) return null;

  const totals = { chapter: stats.chapters[id], module: stats.modules[id], course: stats.course }[
    type
  ];
  const exerciseIds = new Set(totals?.exerciseIds);
  const actions = actionsOfMode(progress?.actions, mode).filter(
    (action) => action.type === "EXERCISE_COMPLETE" && exerciseIds.has(action.id),
  );
  return {
    type,
    id,
    courseId: course.currentCourse.id,
    score: totals?.currentScore ?? 0,
    maxScore: totals?.maxScore ?? 0,
    totalExercises: totals?.totalExercises ?? 0,
    correctExercises: actions.filter(({ data }) => (data?.score ?? 0) > 0).length,
    actions,
  };
}

interface ScoreSummaryOptions {
  getForCourse?: boolean;
  /** The learner's spelling mode unless given. */
  progressMode?: LearningMode;
}

/** The stored score of the open chapter, module or course. */
export function useScoreSummary({ getForCourse, progressMode }: ScoreSummaryOptions = {}) {
  const course = useCourseState().courseState.context;
  const { user, progress } = useUser().userState.context;
  const type = getForCourse ? "course" : scoreSummaryTarget(course);
  const mode = progressMode ?? spellingToolMode(user);
  return useMemo(
    () => scoreSummaryOf(course, type, progress, mode),
    [course, type, progress, mode],
  );
}
