import { type Shortcut, useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { useExerciseNavigationGuard } from "@/player/leaving/ExerciseNavigationGuardProvider";
import { useExerciseBackAction } from "@/player/leaving/useExerciseBackAction";

/** Registers an exercise screen's chords and Alt+B: live in text fields, off under an overlay. */
export function useScreenShortcuts(shortcuts: Shortcut[], isOverlayOpen: boolean): void {
  const goBack = useExerciseBackAction();
  const { isConfirming } = useExerciseNavigationGuard();
  const live = isOverlayOpen || isConfirming ? [] : [...shortcuts, { key: "b", handler: goBack }];
  useKeyboardShortcuts(live.map((shortcut) => ({ ...shortcut, allowInEditable: true })));
}
