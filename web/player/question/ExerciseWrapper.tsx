import { useEffect } from "react";
import { announce } from "@/frame/announcer/announce";
import { useKeyboardHelp } from "@/frame/keyboard-help/keyboardHelpContext";
import { FinishExerciseCard } from "@/player/action-bar/FinishExerciseCard";
import { QuestionCard } from "@/player/card/QuestionCard";
import { ResourcesCard } from "@/player/card/ResourcesCard";
import { SkippedQuestionsBanner } from "@/player/card/SkippedQuestionsBanner";
import styles from "./ExerciseWrapper.module.css";
import { QuestionDialogs } from "./QuestionDialogs";
import { QuestionResources } from "./QuestionResources";
import { useFocusOnShow, useFocusRescue } from "./useQuestionFocus";
import { useQuestionScreen } from "./useQuestionScreen";
import { useQuestionShortcuts } from "./useQuestionShortcuts";

/** F1 may be one of the keys that an action exercise asks for. */
function useDisableKeyboardHelpShortcut(disabled: boolean): void {
  const setEnabled = useKeyboardHelp()?.setKeyboardHelpShortcutEnabled;
  useEffect(() => {
    if (!disabled) return;
    setEnabled?.(false);
    return () => setEnabled?.(true);
  }, [disabled, setEnabled]);
}

/** One question of the running session. The page mounts a new one for every question. */
export function ExerciseWrapper({ skipInitialAutoFocus }: { skipInitialAutoFocus: boolean }) {
  const screen = useQuestionScreen();
  const { question, overlays } = screen;
  useQuestionShortcuts(screen);
  useDisableKeyboardHelpShortcut(screen.systemActionStarted);
  useFocusOnShow(skipInitialAutoFocus);
  useFocusRescue();

  useEffect(() => {
    if (!question.isWindowsOnlyHere) return;
    announce(
      "This exercise requires Windows and cannot be completed on Mac. A Skip button is available to move to the next question.",
    );
  }, [question.isWindowsOnlyHere]);

  return (
    <div className={styles.column}>
      <SkippedQuestionsBanner />
      {question.mode === "learn" && (
        <ResourcesCard onOpenResources={() => overlays.show("resources")} />
      )}
      <QuestionCard screen={screen} />
      <FinishExerciseCard moves={screen.moves} />
      <QuestionDialogs screen={screen} />
      {question.mode === "learn" && <QuestionResources overlays={overlays} />}
    </div>
  );
}
