import { useEffectEvent, useLayoutEffect, useState } from "react";
import {
  clearChapterExerciseDraft,
  draftMatchesExercises,
  loadChapterExerciseDraft,
  loadChapterExerciseDraftForRestore,
} from "@/data/drafts/chapterExerciseDraft";
import {
  getChapterSessionMode,
  setChapterSessionMode,
  takeNextSessionMode,
} from "@/data/drafts/sessionModes";
import type { ChapterExerciseDraft } from "@/data/records/learnDraft";
import type { LearningMode } from "@/data/records/learningMode";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { withNonValidatedFlags } from "@/state/session/sessionFigures";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUserValue } from "@/state/user/UserProvider";
import type { PlayedChapter } from "./playedChapter";

export interface SessionInit {
  restoredDraft?: ChapterExerciseDraft;
}

interface RestoreOptions {
  /** Take the mode that the chapter was opened in; otherwise the session is a learn session. */
  resolveSessionModeFromStorage?: boolean;
  /** Begin a fresh session where the course stands instead of at the first question. */
  anchorFreshSessionToCurrentExercise?: boolean;
}

/**
 * Begins the chapter's session once for each visit: from its learn draft, or else afresh. The
 * result is nothing until the session runs, and again after the learner has left it.
 */
export function useExerciseSessionRestore(
  chapter: PlayedChapter,
  options: RestoreOptions,
): SessionInit | undefined {
  const { courseId, chapterId, allExercises, exercise } = chapter;
  const { sessionService, sessionState } = useExerciseSession();
  const { context: course } = useCourseState();
  const userId = useUserValue(({ user }) => user?.id);
  const [sessionInit, setSessionInit] = useState<SessionInit>();

  function restore(draft: ChapterExerciseDraft) {
    const absence = Math.max(0, Date.now() - draft.savedAt);
    sessionService.send({
      type: "RESTORE_SESSION",
      mode: draft.mode,
      exercises: withNonValidatedFlags(draft.exercises, allExercises),
      currentExerciseId: draft.currentExerciseId,
      startTime: draft.startTime,
      totalPausedDuration: (draft.totalPausedDuration ?? 0) + absence,
      persistedProgressIds: draft.persistedProgressIds,
    });
    if (draft.currentExerciseId) select(draft.currentExerciseId);
    setSessionInit({ restoredDraft: draft });
  }

  function startFresh(mode: LearningMode) {
    const [first] = allExercises;
    if (first && !options.anchorFreshSessionToCurrentExercise) select(first.id);
    sessionService.send({ type: "START_SESSION", mode, exercises: allExercises });
    setSessionInit({});
  }

  function select(id: string) {
    if (id !== exercise.id) course.send({ type: "SELECT_EXERCISE", id });
  }

  const begin = useEffectEvent(async (visit: AbortSignal) => {
    // A finished or abandoned session would otherwise swallow this chapter's answers.
    sessionService.send({ type: "RESET_SESSION" });
    const mode = options.resolveSessionModeFromStorage
      ? (takeNextSessionMode(courseId) ?? getChapterSessionMode(courseId, chapterId) ?? "learn")
      : "learn";
    setChapterSessionMode(courseId, chapterId, mode);
    if (mode === "test") clearChapterExerciseDraft(courseId, chapterId, "test");

    const draft =
      mode === "learn" && userId !== undefined
        ? await loadChapterExerciseDraftForRestore(courseId, chapterId, userId).catch(() =>
            // A database that fails must not keep the questions from showing.
            loadChapterExerciseDraft(courseId, chapterId),
          )
        : null;
    if (visit.aborted) return;
    const exerciseIds = allExercises.map(({ id }) => id);
    if (draft && draftMatchesExercises(draft, exerciseIds)) restore(draft);
    else startFresh(mode);
  });

  // Before the first paint, so that nothing of a leftover session is ever shown.
  useLayoutEffect(() => {
    const visit = new AbortController();
    void begin(visit.signal);
    return () => visit.abort();
  }, []);

  return sessionState.matches("idle") ? undefined : sessionInit;
}
