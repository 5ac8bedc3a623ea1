import { learnStartedChapterIds } from "@/data/progress/progressByMode";
import type { LearningMode } from "@/data/records/learningMode";
import type { NewProgressAction } from "@/data/records/progress";
import type { UserActor } from "@/state/user/userMachine";
import { waitForUserAction } from "./waitForUserAction";

interface ChapterPlace {
  courseId: string;
  chapterId: string;
}

/** Sends an action of the signed-in user, stamped now; the result is for `waitForUserAction`. */
export function recordAction(
  userMachine: UserActor,
  fields: Omit<NewProgressAction, "userId" | "timestamp" | "sessionId">,
): NewProgressAction {
  const { user } = userMachine.getSnapshot().context;
  const stamp = { userId: user?.id ?? 0, sessionId: user?.sessionId ?? "", timestamp: new Date() };
  const action = { mode: "learn", ...fields, ...stamp } as const;
  userMachine.send({ type: "ADD_USER_ACTION", action });
  return action;
}

/** Records a new start every time, which is how Continue Learning knows the latest chapter. */
export function recordChapterStart(userMachine: UserActor, { courseId, chapterId }: ChapterPlace) {
  return recordAction(userMachine, { type: "CHAPTER_START", id: chapterId, courseId });
}

/** Records the chapter's start unless it has one, and waits until that is stored. Never fails. */
export async function ensureChapterStarted(userMachine: UserActor, place: ChapterPlace) {
  const { user, progress } = userMachine.getSnapshot().context;
  if (!user || !place.courseId) return;
  if (learnStartedChapterIds(progress?.actions, place.courseId).has(place.chapterId)) return;
  await waitForUserAction(userMachine, recordChapterStart(userMachine, place)).catch(() => {});
}

/** Notes the mode in the learner's data of the course. Only a learn session records a start. */
export async function startChapterSession(
  userMachine: UserActor,
  { mode, ...place }: ChapterPlace & { mode: LearningMode },
): Promise<void> {
  if (mode === "learn") await ensureChapterStarted(userMachine, place);
  if (!userMachine.getSnapshot().context.user || !place.courseId) return;
  userMachine.send({ type: "ADD_CUSTOM_DATA", courseId: place.courseId, data: { mode } });
}
