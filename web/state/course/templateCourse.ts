import {
  type CourseRecord,
  SELF_EVALUATION_CHAPTER_ID,
  SELF_EVALUATION_MODULE_ID,
} from "@/data/records/course";
import type { UserRecord } from "@/data/records/user";
import { spellingToolMode } from "@/data/users/productProps";
import type { CourseContext } from "./courseContext";

type MaybeCourse = CourseRecord | null | undefined;

/** A template course draws its own screens and is walked level by level. */
export function isTemplateCourse(course: MaybeCourse): boolean {
  return Boolean(course?.data?.template);
}

/** The self-evaluation never counts as one of a template course's modules. */
export function visibleCourseModuleIds(course: MaybeCourse): string[] {
  const ids = course?.moduleIds ?? [];
  return isTemplateCourse(course) ? ids.filter((id) => id !== SELF_EVALUATION_MODULE_ID) : ids;
}

export function withoutSelfEvaluation<Module extends { id: string }>(modules: readonly Module[]) {
  return modules.filter(({ id }) => id !== SELF_EVALUATION_MODULE_ID);
}

export function isSpellingLearnMode(course: MaybeCourse, user: UserRecord | null | undefined) {
  return isTemplateCourse(course) && spellingToolMode(user) === "learn";
}

export function isInSelfEvaluationFlow(
  { currentModule, parentModules, currentChapter, currentExercise }: CourseContext,
  { isOnSelfEvaluationScorePage = false } = {},
): boolean {
  const moduleIds = [
    currentModule?.id,
    ...parentModules.map(({ id }) => id),
    ...(currentExercise?.hierarchy?.moduleIds ?? []),
  ];
  return (
    isOnSelfEvaluationScorePage ||
    currentChapter?.id === SELF_EVALUATION_CHAPTER_ID ||
    moduleIds.includes(SELF_EVALUATION_MODULE_ID)
  );
}
