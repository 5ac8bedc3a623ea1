import { idsOfActionType } from "@/data/progress/progressByMode";
import { SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import type { ProgressAction } from "@/data/records/progress";
import type { UserRecord } from "@/data/records/user";
import { type SelfEvaluationStatus, spellingDataOf } from "@/spelling/learner/spellingData";

const STATUSES: readonly SelfEvaluationStatus[] = ["pending", "skipped", "completed"];

/** The stored status; for a learner without one, what their progress shows. */
export function selfEvaluationStatusOf(
  user: UserRecord | null,
  actions: readonly ProgressAction[] | undefined,
): SelfEvaluationStatus {
  const { selfEvaluationStatus: stored, userLevel } = spellingDataOf(user);
  if (stored && STATUSES.includes(stored)) return stored;
  const completed = idsOfActionType(actions, { mode: "learn", type: "MODULE_COMPLETE" });
  if (!completed.has(SELF_EVALUATION_MODULE_ID)) return "pending";
  return userLevel ? "completed" : "skipped";
}

export function shouldShowSelfEvaluationWelcome(
  status: SelfEvaluationStatus,
  atCourseRoot: boolean,
  sessionSkipped = false,
  returning = false,
): boolean {
  if (!atCourseRoot || status === "completed" || sessionSkipped) return false;
  return returning || status === "pending";
}
