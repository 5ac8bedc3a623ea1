import { useEffect, useEffectEvent, useRef } from "react";
import { ensureChapterAttempt } from "@/practice/workspaces/chapterAttempt";
import { useChapterAttempt } from "@/state/session/ChapterAttemptProvider";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useChapterRun } from "./ChapterRunProvider";
import type { SessionInit } from "./useExerciseSessionRestore";

const TAG = "[ChapterAttemptLifecycle]";

/** Gives the session its workspace for action exercises: the draft's own, or else a new one. */
export function ChapterAttemptLifecycle({ restoredDraft }: SessionInit) {
  const { courseId, chapterId } = useChapterRun();
  const { mode } = useExerciseSession().context;
  const attempt = useChapterAttempt();
  const isBinding = useRef(false);

  const bind = useEffectEvent(async () => {
    if (!attempt || isBinding.current) return;
    isBinding.current = true;
    const existingContextAttemptId = attempt.attemptId;
    const { attemptId, manifest } = await ensureChapterAttempt({
      courseId,
      chapterId,
      mode,
      restoredDraft,
      existingContextAttemptId,
    });
    attempt.setChapterAttempt(attemptId, manifest);

    let outcome = "created fresh chapter attempt";
    if (restoredDraft?.attemptId) outcome = "restored draft attempt";
    else if (existingContextAttemptId) outcome = "reused existing context attempt";
    console.log(TAG, outcome, { courseId, chapterId, attemptId });
  });

  useEffect(() => {
    // Without an attempt, an action exercise makes one when the learner opens its files.
    bind().catch((error) => console.warn(TAG, "no chapter attempt", error));
  }, []);

  return null;
}
