import { fromPromise } from "xstate";
import { ErrorMessages } from "@/data/errors/errorMessages";
import {
  enrollUserInCourse,
  resetCourseForUser,
  setCourseCustomData,
} from "@/data/progress/enrolment";
import { consolidateExerciseScore } from "@/data/progress/progressStats";
import {
  buildCourseProgress,
  loadUserProgress,
  progressAfterCourseReset,
  recordProgressAction,
} from "@/data/progress/userProgress";
import { normaliseMode } from "@/data/records/learningMode";
import type { NewProgressAction, UserProgress } from "@/data/records/progress";
import type { UserId, UserRecord } from "@/data/records/user";
import { SerialQueue } from "@/data/serialQueue";
import { getMe, loginUser, logoutUser } from "@/data/session/signIn";
import type { Credentials, UserContext, UserWrite } from "./userContext";

export type Consolidation = Parameters<typeof consolidateExerciseScore>[0];

export interface StoredAction {
  progress: UserProgress;
  /** After a course reset. */
  user?: UserRecord;
  /** After an answer: what remains to be added to the totals. */
  consolidation?: Consolidation;
}

// A routine runs on when the machine leaves its state. This keeps even those in order, and makes a
// sign-out wait for them.
const writes = new SerialQueue();

function requireUserId({ user }: UserContext): UserId {
  if (user?.id === undefined) throw new Error(ErrorMessages.USER_ID_REQUIRED);
  return user.id;
}

async function withProgress(user: UserRecord) {
  return { user, progress: await loadUserProgress(user.id) };
}

async function storeAction(context: UserContext, action: NewProgressAction): Promise<StoredAction> {
  const course = { userId: requireUserId(context), courseId: action.courseId };
  const existingProgress = context.progress;
  if (action.type === "COURSE_RESET") {
    const user = await resetCourseForUser(course);
    return { user, progress: await progressAfterCourseReset({ ...course, existingProgress }) };
  }
  const mode = normaliseMode(action.mode);
  const { progress, replaced } = await recordProgressAction({
    action: { ...action, ...course, mode },
    existingProgress,
  });
  if (action.type !== "EXERCISE_COMPLETE") return { progress };
  // The stored row knows the earlier score even when another device's answer was pulled unseen.
  const { exercise, score } = action.data ?? {};
  const event = { exercise, score, previousScore: replaced?.data?.score, mode };
  return { progress, consolidation: { ...course, event } };
}

async function storeWholly(context: UserContext, write: UserWrite): Promise<void> {
  if (write.type === "ADD_CUSTOM_DATA") {
    await setCourseCustomData({ ...write, userId: requireUserId(context) });
    return;
  }
  const { consolidation } = await storeAction(context, write.action);
  if (consolidation) await consolidateExerciseScore(consolidation);
}

/** When a sign-in ends, what is still queued is stored for the user who sent it. */
export function storeQueuedWrites(context: UserContext): void {
  for (const write of context.pendingUserActions) {
    writes
      .run(() => storeWholly(context, write))
      .catch((error: unknown) => console.error("[UserStateMachine] A queued write failed:", error));
  }
}

export const userRoutines = {
  loginUser: fromPromise(async ({ input }: { input: Credentials }) =>
    withProgress(await loginUser(input.emailOrPhone, input.password)),
  ),

  authenticateUser: fromPromise(async () => withProgress(await getMe())),

  logoutUser: fromPromise(() => writes.run(logoutUser)),

  enrollUserAndPopulateInitialProgress: fromPromise(
    ({ input: { context, courseId } }: { input: { context: UserContext; courseId: string } }) =>
      writes.run(async () => {
        if (!courseId) return { user: undefined, progress: context.progress };
        const userId = requireUserId(context);
        const user = await enrollUserInCourse({ userId, courseId });
        return { user, progress: await buildCourseProgress(userId, courseId, context.progress) };
      }),
  ),

  addUserAction: fromPromise<StoredAction, { context: UserContext; action: NewProgressAction }>(
    ({ input, signal }) =>
      writes.run(async () => {
        const stored = await storeAction(input.context, input.action);
        // The machine has moved on and will not count this answer itself.
        if (signal.aborted && stored.consolidation)
          await consolidateExerciseScore(stored.consolidation);
        return stored;
      }),
  ),

  consolidateScores: fromPromise(({ input }: { input: Consolidation }) =>
    writes.run(() => consolidateExerciseScore(input)),
  ),

  addCustomData: fromPromise(
    ({
      input,
    }: {
      input: { context: UserContext; write: Extract<UserWrite, { type: "ADD_CUSTOM_DATA" }> };
    }) =>
      writes.run(() =>
        setCourseCustomData({ ...input.write, userId: requireUserId(input.context) }),
      ),
  ),
};
