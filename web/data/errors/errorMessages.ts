export const ErrorMessages = {
  USER_ID_REQUIRED: "User ID is required",
  USE_USER_WITHOUT_PROVIDER: "useUser must be used within a UserProvider",
  USE_EXERCISE_STATE_WITHOUT_PROVIDER:
    "useExerciseState must be used within a ExerciseStateProvider",
  USE_COURSE_STATE_WITHOUT_PROVIDER: "useCourseState must be used within a CourseStateProvider",
  USER_PROGRESS_NOT_FOUND: "User progress stats not found",
  INVALID_EXERCISE_DATA: "Invalid exercise data",
  USER_NOT_FOUND: "User not found. Please log in.",
  LOGIN_FAILED: "Login failed. Please check your credentials.",
  INVALID_CREDENTIALS: "Invalid credentials",
  GENERIC_ERROR: "An error occurred. Please try again.",
  PLEASE_LOG_IN: "Please log in",
  MODULE_NOT_FOUND: (moduleId: string) => `Module not found: ${moduleId}`,
  MODULE_NOT_FOUND_FOR_CHAPTER: (chapterId: string) => `Module not found for chapter: ${chapterId}`,
  CHAPTER_NOT_FOUND: (chapterId: string) => `Chapter not found: ${chapterId}`,
  MODULE_HAS_CHAPTER_AND_SUBMODULE: "A Module cannot have both chapterIds and submoduleIds",
  NO_USER_IN_DB: "No user found in the database or server",
} as const;

/** The readable text of anything that was thrown; native commands reject with a plain string. */
export function messageOf(
  failure: unknown,
  fallback: string = ErrorMessages.GENERIC_ERROR,
): string {
  const message = isObject(failure) && "message" in failure ? failure.message : failure;
  return typeof message === "string" && message !== "" ? message : fallback;
}

const isObject = (value: unknown): value is object => typeof value === "object" && value !== null;
