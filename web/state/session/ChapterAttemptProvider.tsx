import { createContext, type ReactNode, useCallback, useContext, useMemo, useState } from "react";
import type { ChapterAttemptManifest } from "@/data/records/learnDraft";

interface BoundAttempt {
  attemptId?: string;
  manifest?: ChapterAttemptManifest;
}

export interface ChapterAttempt extends BoundAttempt {
  setChapterAttempt(attemptId: string, manifest: ChapterAttemptManifest): void;
}

const ChapterAttemptContext = createContext<ChapterAttempt | undefined>(undefined);

/** Holds the workspace in which the running session's action exercises are worked. */
export function ChapterAttemptProvider({ children }: { children: ReactNode }) {
  const [attempt, setAttempt] = useState<BoundAttempt>({});
  const setChapterAttempt = useCallback(
    (attemptId: string, manifest: ChapterAttemptManifest) => setAttempt({ attemptId, manifest }),
    [],
  );
  const value = useMemo(() => ({ ...attempt, setChapterAttempt }), [attempt, setChapterAttempt]);
  return <ChapterAttemptContext value={value}>{children}</ChapterAttemptContext>;
}

/** Nothing outside the exercise page of an ordinary course; callers then work without one. */
export function useChapterAttempt(): ChapterAttempt | undefined {
  return useContext(ChapterAttemptContext);
}
