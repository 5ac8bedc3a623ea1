import { usePreviewCourseId } from "@/data/preview/usePreviewCourseId";
import { isCourseCreator } from "@/data/users/roles";
import { canFollowCourseFlow } from "@/frame/preview/canFollowCourseFlow";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { useUser } from "@/state/user/UserProvider";
import { useCourseProgressHydration } from "@/state/user/useCourseProgressHydration";
import { useCompletionAnswers } from "./useCompletionAnswers";
import { useCourseFollower } from "./useCourseFollower";

/** Ties the page to the course machine: its screens, its completions and its course's progress. */
export function useCourseFlow(enabled: boolean): void {
  const { user } = useUser().userState.context;
  const { currentCourse } = useCourseState().courseState.context;
  const previewingCourseId = usePreviewCourseId();
  const keepsProgress = enabled && user !== null && !isCourseCreator(user) && !previewingCourseId;

  useCourseFollower(enabled && canFollowCourseFlow(user, previewingCourseId));
  useCompletionAnswers(enabled);
  useCourseProgressHydration(keepsProgress ? currentCourse?.id : undefined);
}
