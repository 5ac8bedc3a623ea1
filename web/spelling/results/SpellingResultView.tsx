import { useEffect, useId, useRef } from "react";
import resultSound from "@/assets/sounds/Result_screen.mp3";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import type { SpellingResultViewProps } from "@/player/results/history/SavedSpellingResultView";
import { playSound } from "@/practice/sounds/soundPlayer";
import { focusOnArrival } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import tick from "@/spelling/pictures/tick.svg";
import { IncorrectAnswers } from "./IncorrectAnswers";
import styles from "./results.module.css";
import { ScoreRing } from "./ScoreRing";

interface ResultActions {
  onAllChapters?: () => void;
  onGoToDashboard?: () => void;
}

/** A chapter's result: just finished, or, without its actions, saved in the history. */
export function SpellingResultView(props: SpellingResultViewProps & ResultActions) {
  const { mode, presentation, goToDashboardLabel: label } = props;
  const { showActions = true, playResultAudio = true } = props;
  const container = useRef<HTMLElement>(null);
  const id = useId();

  useEffect(() => {
    if (!showActions) return;
    if (playResultAudio) playSound(resultSound);
    return focusOnArrival(() => container.current);
  }, [showActions, playResultAudio]);

  // The history's page has a main heading of its own.
  const Heading = showActions ? "h1" : "h2";
  return (
    <div className={layout.stack}>
      <section ref={container} tabIndex={-1} aria-labelledby={`${id}-title`} aria-describedby={id}>
        <Card className={styles.summary}>
          <div className={layout.stack}>
            <Heading id={`${id}-title`}>Congratulations</Heading>
            <div id={id} className={layout.stack}>
              {mode === "test" ? (
                <p>{presentation.resultMessage}</p>
              ) : (
                <p>
                  You have successfully completed <strong>Learn mode</strong> of this chapter!
                </p>
              )}
              {showActions && <p>{`Select "All Chapters" or "${label}" to continue.`}</p>}
            </div>
          </div>
          {mode === "test" ? (
            <ScoreRing {...presentation} />
          ) : (
            <img src={tick} alt="" className={styles.tick} />
          )}
        </Card>
      </section>
      {showActions && (
        <div className={layout.row}>
          <Button aria-label="All Chapters, press Alt+Shift+C" onClick={props.onAllChapters}>
            All Chapters
          </Button>
          <Button
            variant="secondary"
            aria-label={`${label}, press Alt+H`}
            onClick={props.onGoToDashboard}
          >
            {label}
          </Button>
        </div>
      )}
      {mode === "test" && <IncorrectAnswers rows={presentation.incorrectRows} />}
      {props.footer}
    </div>
  );
}
