import { createContext, type ReactNode, useContext, useEffect, useState } from "react";
import { useExerciseSaveBeforeLeave } from "@/player/leaving/useExerciseSaveBeforeLeave";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import type { PlayedChapter } from "./playedChapter";
import { useExerciseProgressRecording } from "./useExerciseProgressRecording";
import type { SessionInit } from "./useExerciseSessionRestore";
import { useFinishSession } from "./useFinishSession";
import { useLearnDraftAutosave } from "./useLearnDraftAutosave";

export interface ChapterRun extends PlayedChapter {
  /** The furthest question that the learner has seen; in a test, the one on screen. */
  maxVisitedIndex: number;
  /** Saves the session as it stands now, with the question that the course is on. */
  persistLearnDraft(): void;
  /** Ends the session and moves the course on to what follows its last question. */
  handleSubmitAllAnswers(): Promise<void>;
}

interface ChapterRunProviderProps {
  chapter: PlayedChapter;
  sessionInit: SessionInit;
  children: ReactNode;
}

const ChapterRunContext = createContext<ChapterRun | null>(null);

function useMaxVisitedIndex(chapter: PlayedChapter, { restoredDraft }: SessionInit): number {
  const { allExercises, currentIndex } = chapter;
  const { mode } = useExerciseSession().context;
  const [furthest, setFurthest] = useState(() =>
    allExercises.findIndex(({ id }) => id === restoredDraft?.maxVisitedExerciseId),
  );
  if (currentIndex > furthest) setFurthest(currentIndex);
  return mode === "test" ? currentIndex : Math.max(furthest, currentIndex);
}

/**
 * Lives exactly as long as one session, above the screen of the single question, and keeps what
 * must outlast that question: the progress already recorded, the draft and the furthest position.
 */
export function ChapterRunProvider({ chapter, sessionInit, children }: ChapterRunProviderProps) {
  const { sessionService } = useExerciseSession();
  const exerciseId = chapter.exercise.id;
  useEffect(
    () => sessionService.send({ type: "JUMP_TO_EXERCISE", exerciseId }),
    [sessionService, exerciseId],
  );

  const maxVisitedIndex = useMaxVisitedIndex(chapter, sessionInit);
  const savedProgressIds = useExerciseProgressRecording(chapter);
  const persistLearnDraft = useLearnDraftAutosave(chapter, maxVisitedIndex, savedProgressIds);
  const handleSubmitAllAnswers = useFinishSession(chapter);
  useExerciseSaveBeforeLeave(chapter.exercise, persistLearnDraft);

  return (
    <ChapterRunContext
      value={{ ...chapter, maxVisitedIndex, persistLearnDraft, handleSubmitAllAnswers }}
    >
      {children}
    </ChapterRunContext>
  );
}

export function useChapterRun(): ChapterRun {
  const run = useContext(ChapterRunContext);
  if (!run) throw new Error("useChapterRun must be used within ChapterRunProvider");
  return run;
}
