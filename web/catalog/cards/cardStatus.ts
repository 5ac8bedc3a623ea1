import { actionsOfMode } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { ProgressAction } from "@/data/records/progress";
import type { UserRecord } from "@/data/records/user";
import { enrolledCourseIds, spellingToolMode } from "@/data/users/productProps";
import type { ProgressStatus } from "@/state/course/structure/progressStatus";

/** Both hold `keyOf` keys: a course, a module and a chapter may well have the same number. */
interface Activity {
  completed: Set<string>;
  begun: Set<string>;
}

type CardKind = "course" | "module" | "chapter";

const keyOf = (kind: string, id: string) => `${kind}:${id}`;

function activityOf(actions: readonly ProgressAction[], mode: LearningMode): Activity {
  const activity: Activity = { completed: new Set(), begun: new Set() };
  for (const { type, id, courseId } of actionsOfMode(actions, mode)) {
    if (type === "COURSE_RESET") continue;
    const [kind = "", stage] = type.toLowerCase().split("_");
    (stage === "start" ? activity.begun : activity.completed).add(keyOf(kind, id));
    activity.begun.add(keyOf("course", String(courseId)));
  }
  return activity;
}

// Every card of a page asks about the same list, which is therefore read only once.
const indexes = new WeakMap<readonly ProgressAction[], Record<LearningMode, Activity>>();

/** Where the learner stands with a course, a module or a chapter. */
export function cardStatus(
  kind: CardKind,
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
  if (completed.has(keyOf(kind, id))) return "completed";
  const isEnrolled = kind === "course" && enrolledCourseIds(user).includes(id);
  return isEnrolled || begun.has(keyOf(kind, id)) ? "inProgress" : "notStarted";
}
