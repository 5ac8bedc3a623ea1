import { saveAttemptHistory } from "@/data/attempts/attemptHistory";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { spellingToolMode } from "@/data/users/productProps";
import { scoreSummaryOf } from "@/player/results/figures/useScoreSummary";
import { loadOwnAttempt } from "@/player/results/history/attemptLists";
import { spellingDataOf, storeSpellingData } from "@/spelling/learner/spellingData";
import type { CourseContext } from "@/state/course/courseContext";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { spellingCompletionTime } from "@/state/template-course/completionTime";
import type { UserActor } from "@/state/user/userMachine";
import { whenUserIdle } from "@/state/user/whenUserIdle";
import { levelChangeForResult } from "./levelRules";
import { presentationOf, spellingHistoryEntry } from "./spellingHistoryEntry";

/** The result opens while the last answer is still being stored, so its score is waited for. */
export async function countedScore(userActor: UserActor, place: CourseContext) {
  const { user, progress } = (await whenUserIdle(userActor)).context;
  const mode = spellingToolMode(user);
  const summary = scoreSummaryOf(place, "chapter", progress, mode);
  return user && summary ? { user, mode, summary } : null;
}

async function saveAttempt(snapshot: AttemptSnapshot, sessionId: string | undefined) {
  const save = () => saveAttemptHistory(snapshot, sessionId);
  const log = (error: unknown) =>
    console.error("[AttemptHistory] Could not persist Spelling Tool attempt:", error);
  await save().catch((error: unknown) => {
    log(error);
    return save().catch(log);
  });
}

/** Moves the level, marks a test as taken and keeps the attempt: once, however often it is shown. */
export async function concludeChapter(userActor: UserActor, place: CourseContext) {
  const counted = await countedScore(userActor, place);
  if (!counted) return null;
  const { user, mode, summary } = counted;

  const { levelToUpdate, message } = levelChangeForResult({
    mode,
    chapterTitle: place.currentChapter?.title ?? "",
    userLevel: spellingDataOf(user).userLevel,
    correct: summary.correctExercises,
    total: summary.totalExercises,
  });
  const presentation = presentationOf(summary, message);
  const attempt = { userId: user.id, courseId: summary.courseId, chapterId: summary.id, mode };
  const snapshot = spellingHistoryEntry(
    attempt,
    spellingCompletionTime(attempt),
    place,
    presentation,
  );

  const [known] = await loadOwnAttempt(user.id, snapshot.attemptId).catch(() => []);
  if (known) return { mode, presentation: known.snapshot.spellingTool ?? presentation };

  if (mode === "test") {
    recordAction(userActor, {
      type: "CHAPTER_COMPLETE",
      id: summary.id,
      courseId: summary.courseId,
      mode,
    });
  }
  if (levelToUpdate) await storeSpellingData(userActor, { userLevel: levelToUpdate });
  await saveAttempt(snapshot, user.sessionId);
  return { mode, presentation };
}
