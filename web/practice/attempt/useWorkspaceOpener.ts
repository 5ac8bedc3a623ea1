import { useRef } from "react";
import { loadChapterExerciseDraft } from "@/data/drafts/chapterExerciseDraft";
import type { ExerciseHierarchy } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { announce } from "@/frame/announcer/announce";
import { announceOpenOutcome } from "@/practice/opening/announceOpenOutcome";
import { ensureChapterAttempt } from "@/practice/workspaces/chapterAttempt";
import { openWorkspace } from "@/practice/workspaces/openWorkspace";
import { resetWorkbookAndAnnounce } from "@/practice/workspaces/resetWorkbook";
import { type ChapterExercise, resolveWorkspaceRoot } from "@/practice/workspaces/workspace";
import { useChapterAttempt } from "@/state/session/ChapterAttemptProvider";
import { trackFileOpen } from "./openExerciseFiles";

/**
 * Gives the function that opens an exercise's workspace, one opening at a time, and announces how
 * it goes. It resolves with false when there is a workspace and this call did not open it.
 */
export function useWorkspaceOpener(item: ChapterExercise, mode: LearningMode) {
  const chapterAttempt = useChapterAttempt();
  const isOpening = useRef(false);

  async function currentAttempt({ courseId, chapterId }: ExerciseHierarchy) {
    const { attemptId, manifest } = chapterAttempt ?? {};
    if (attemptId) return { attemptId, manifest };
    try {
      const restoredDraft =
        mode === "learn" ? await loadChapterExerciseDraft(courseId, chapterId, mode) : undefined;
      const attempt = await ensureChapterAttempt({ courseId, chapterId, mode, restoredDraft });
      chapterAttempt?.setChapterAttempt(attempt.attemptId, attempt.manifest);
      return attempt;
    } catch (error) {
      console.error("[useSystemActionExercise] Failed to begin the chapter attempt:", error);
      announce("Workbook session is not ready. Leave and re-enter the chapter.", "assertive");
      return undefined;
    }
  }

  async function open(filename: string, hierarchy: ExerciseHierarchy, resetFirst: boolean) {
    const attempt = await currentAttempt(hierarchy);
    if (!attempt) return false;
    if (resetFirst) await resetWorkbookAndAnnounce({ ...item, attemptId: attempt.attemptId });
    announce(`Opening ${filename}.`);
    try {
      const { manifest, focus } = await openWorkspace({ ...item, ...attempt, mode });
      chapterAttempt?.setChapterAttempt(attempt.attemptId, manifest);
      announceOpenOutcome(filename, focus);
      trackFileOpen("environment", item.exercise);
      return true;
    } catch (error) {
      console.error("[useSystemActionExercise] Failed to open environment file:", error);
      announce(`Could not open ${filename}.`, "assertive");
      return false;
    }
  }

  return async ({ resetFirst = false } = {}): Promise<boolean> => {
    const { hierarchy } = item.exercise;
    const { envFilename } = resolveWorkspaceRoot(item);
    if (!hierarchy || !envFilename) return true;
    if (isOpening.current) {
      announce(`${envFilename} is already opening. Please wait.`);
      return false;
    }
    isOpening.current = true;
    return open(envFilename, hierarchy, resetFirst).finally(() => {
      isOpening.current = false;
    });
  };
}
