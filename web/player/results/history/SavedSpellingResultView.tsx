import { type ComponentType, createContext, type ReactNode, Suspense, useContext } from "react";
import type { AttemptSnapshot, SpellingResultPresentation } from "@/data/records/attempt";
import type { LearningMode } from "@/data/records/learningMode";
import { MODE_LABELS } from "@/player/page/modeLabels";
import { completionTimeText } from "@/player/results/figures/attemptSnapshot";
import styles from "./history.module.css";

export interface SpellingResultViewProps {
  mode: LearningMode;
  presentation: SpellingResultPresentation;
  goToDashboardLabel: string;
  showActions?: boolean;
  playResultAudio?: boolean;
  footer?: ReactNode;
}

/** The spelling course builds on the player, so the application hands its result view down. */
export const SpellingResultViewContext =
  createContext<ComponentType<SpellingResultViewProps> | null>(null);

interface SavedSpellingResultViewProps {
  snapshot: AttemptSnapshot;
  presentation: SpellingResultPresentation;
  footer: ReactNode;
}

export function SavedSpellingResultView({ snapshot, ...shown }: SavedSpellingResultViewProps) {
  const SpellingResultView = useContext(SpellingResultViewContext);
  return (
    <div className={styles.page}>
      <p className={styles.quiet}>
        {MODE_LABELS[snapshot.mode]} · {completionTimeText(snapshot)}
      </p>
      <Suspense>
        {SpellingResultView && (
          <SpellingResultView
            {...shown}
            mode={snapshot.mode}
            goToDashboardLabel={`Go to ${snapshot.courseTitle.trim() || "Learn Spellings"} Dashboard`}
            showActions={false}
            playResultAudio={false}
          />
        )}
      </Suspense>
    </div>
  );
}
