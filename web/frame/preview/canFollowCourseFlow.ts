import type { UserRecord } from "@/data/records/user";
import { isCourseCreator } from "@/data/users/roles";

/** Whether the user moves through courses as a learner: a creator does so only in a preview. */
export function canFollowCourseFlow(user: UserRecord | null, previewingCourseId: string | null) {
  return user !== null && (!isCourseCreator(user) || previewingCourseId !== null);
}
