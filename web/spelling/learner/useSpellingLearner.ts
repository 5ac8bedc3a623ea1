import { SPELLING_COURSE_ID } from "@/data/records/course";
import { spellingToolMode } from "@/data/users/productProps";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { useUser } from "@/state/user/UserProvider";
import { type SpellingCourseData, spellingDataOf, storeSpellingData } from "./spellingData";

type ActionFields = Omit<Parameters<typeof recordAction>[1], "courseId">;

/** The signed-in learner as the spelling screens see them, and the two ways to write about them. */
export function useSpellingLearner() {
  const { context: userActor, userState } = useUser();
  const courseId = useCourseState().courseState.context.currentCourse?.id ?? SPELLING_COURSE_ID;
  const { user, progress } = userState.context;
  return {
    user,
    progress,
    courseId,
    data: spellingDataOf(user),
    mode: spellingToolMode(user),
    store: (changes: SpellingCourseData) => storeSpellingData(userActor, changes),
    record: (fields: ActionFields) => recordAction(userActor, { ...fields, courseId }),
  };
}
