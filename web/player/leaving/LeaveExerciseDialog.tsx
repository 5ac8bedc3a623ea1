import { TriangleAlert } from "lucide-react";
import type { LearningMode } from "@/data/records/learningMode";
import { WarningDialog } from "@/player/dialogs/WarningDialog";

const TEXTS = {
  test: {
    notice:
      "Going back to chapter will not save your progress. You will have to start the exercise from the beginning, Do you still want to go back?",
    stay: "Cancel",
    leave: "Yes, Go Back",
  },
  learn: {
    notice:
      "If you leave now, your progress will be saved. You can come back and resume the exercise at any time.",
    stay: "Continue exercise",
    leave: "Pause & Exit",
  },
};

interface LeaveExerciseDialogProps {
  isOpen: boolean;
  mode: LearningMode;
  onStay: () => void;
  onLeave: () => void;
}

export function LeaveExerciseDialog({ isOpen, mode, onStay, onLeave }: LeaveExerciseDialogProps) {
  const { notice, stay, leave } = TEXTS[mode];
  // Unmounted rather than faded out: the page behind must take the focus as soon as it closes.
  if (!isOpen) return null;
  return (
    <WarningDialog
      isOpen
      closeOnOutsidePress
      name="Go back"
      icon={<TriangleAlert />}
      title="Are you sure you want to go back?"
      cancelLabel={stay}
      confirmLabel={leave}
      onCancel={onStay}
      onConfirm={onLeave}
    >
      {notice}
    </WarningDialog>
  );
}
