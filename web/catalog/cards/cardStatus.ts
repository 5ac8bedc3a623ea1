import { actionsOfMode } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction } from "@/data/records/progress";
import type { UserRecord } from "@/data/records/user";
import { enrolledCourseIds, spellingToolMode } from "@/data/users/productProps";
import type { ProgressStatus } from "@/state/course/structure/progressStatus";

interface Activity {
  /** Courses, modules and chapters alike, by id. */
  completed: Set<string>;
  begun: Set<string>;
}

function activityOf(actions: readonly ProgressAction[], mode: LearningMode): Activity {
  const activity: Activity = { completed: new Set(), begun: new Set() };
  for (const { type, id, courseId } of actionsOfMode(actions, mode)) {
    if (type === "COURSE_RESET") continue;
    (type.endsWith("_START") ? activity.begun : activity.completed).add(String(id));
    activity.begun.add(String(courseId));
  }
  return activity;
}

// Every card of a page asks about the same list, which is therefore read only once.
const indexes = new WeakMap<readonly ProgressAction[], Record<LearningMode, Activity>>();

/** Where the learner stands with a course, a module or a chapter. */
export function cardStatus(
  id: string,
  user: UserRecord | null,
  actions: readonly ProgressAction[] = [],
): ProgressStatus {
  if (!user) return "notStarted";
  const index = indexes.get(actions) ?? {
    learn: activityOf(actions, "learn"),
    test: activityOf(actions, "test"),
  };
  indexes.set(actions, index);

  const { completed, begun } = index[spellingToolMode(user)];
  if (completed.has(id)) return "completed";
  return begun.has(id) || enrolledCourseIds(user).includes(id) ? "inProgress" : "notStarted";
}
