import { useEffect, useEffectEvent, useRef } from "react";
import { broadcast, speechCurrentInstruction } from "@/bridge/panelProtocol";
import type { ExerciseStatus } from "@/data/records/answer";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { LearningMode } from "@/data/records/learningMode";
import { hasTargetFile } from "@/exercise/files/preSteps";
import { isActionExercise } from "@/exercise/model/templates";
import { announce } from "@/frame/announcer/announce";
import { useChapterAttempt } from "@/state/session/ChapterAttemptProvider";
import type { SessionService } from "@/state/session/exerciseSessionMachine";
import { isExerciseLocked } from "@/state/session/exerciseStatus";
import { openExpectedOutcome, openReferenceFiles } from "./attempt/openExerciseFiles";
import {
  collectPanelAnswers,
  type StepAnswerStore,
  startPanelExchange,
} from "./attempt/panelExchange";
import { useWorkspaceOpener } from "./attempt/useWorkspaceOpener";
import { dismissGuidedPanel } from "./panel/panelWindow";
import { resetWorkbookAndAnnounce } from "./workspaces/resetWorkbook";
import { needsResetBeforeOpen } from "./workspaces/retryReset";

interface ShownExercise {
  exercise: ExerciseRecord;
  allExercises: readonly ExerciseRecord[];
  guidedModeEnabled: boolean;
  sessionMode: LearningMode;
  sessionService: Pick<SessionService, "send">;
  currentStatus: ExerciseStatus | undefined;
  setSystemActionStarted(started: boolean): void;
  setLearnSystemActionReviewOpen(open: boolean): void;
}

/** The exercise screen's link to the guided panel, key capture and the practice files. */
export function useSystemActionExercise(shown: ShownExercise) {
  const { exercise, allExercises, guidedModeEnabled, sessionMode, currentStatus } = shown;
  const exerciseId = exercise.id;
  const isAction = isActionExercise(exercise);
  const isCompleted = currentStatus?.isCompleted === true;
  const attemptId = useChapterAttempt()?.attemptId;
  const openWorkspace = useWorkspaceOpener({ exercise, allExercises }, sessionMode);
  const systemActionUserAnswerRef = useRef<StepAnswerStore>({});

  const forgetAttempt = useEffectEvent(() => {
    shown.setSystemActionStarted(false);
    shown.setLearnSystemActionReviewOpen(false);
  });

  useEffect(() => {
    forgetAttempt();
    dismissGuidedPanel();
    if (!isAction) return;
    const stopCollecting = collectPanelAnswers(exerciseId, systemActionUserAnswerRef.current);
    return () => {
      stopCollecting();
      dismissGuidedPanel();
    };
  }, [exerciseId, isAction]);

  useEffect(() => {
    if (isAction && isCompleted) dismissGuidedPanel();
  }, [isAction, isCompleted]);

  useEffect(() => {
    if (isAction && !guidedModeEnabled) broadcast(speechCurrentInstruction, "");
  }, [isAction, guidedModeEnabled]);

  function handleStartGuided(): void {
    if (!isAction) return;
    const mode = guidedModeEnabled && sessionMode === "learn" ? "guided" : "flight";
    shown.setSystemActionStarted(true);
    systemActionUserAnswerRef.current[exerciseId] = null;
    shown.sessionService.send({ type: "START_ACTION_EXERCISE", exerciseId, mode });
    startPanelExchange(exercise, mode).catch((error) => {
      console.error("[useSystemActionExercise] Failed to start key capture:", error);
      announce("Your keys cannot be followed. Start the attempt again.", "assertive");
    });
  }

  async function handleStartAttempt(): Promise<void> {
    if (sessionMode === "learn" && isExerciseLocked(currentStatus)) {
      announce("This question is locked and cannot be attempted again.", "assertive");
      return;
    }
    handleStartGuided();
    const resetFirst = needsResetBeforeOpen(currentStatus);
    if (await openWorkspace({ resetFirst })) await openReferenceFiles(exercise);
  }

  async function handlePrepareRetry(): Promise<void> {
    // The reset comes last: a quick learner starts the next attempt while it is still running.
    systemActionUserAnswerRef.current[exerciseId] = null;
    shown.setSystemActionStarted(false);
    dismissGuidedPanel();
    await resetWorkbookAndAnnounce({ exercise, allExercises, attemptId });
  }

  /** A workspace that has been judged against a target is not offered again. */
  async function handleOpenFiles(): Promise<void> {
    if (!hasTargetFile(exercise)) await openWorkspace();
    await openReferenceFiles(exercise);
  }

  return {
    systemActionUserAnswerRef,
    handleStartAttempt,
    handlePrepareRetry,
    handleOpenFiles,
    handleOpenSystemActionTargetFile: () => openExpectedOutcome(exercise),
  };
}
