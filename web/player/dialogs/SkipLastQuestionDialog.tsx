import { Info } from "lucide-react";
import { WarningDialog } from "./WarningDialog";

interface SkipLastQuestionDialogProps {
  isOpen: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

export function SkipLastQuestionDialog(props: SkipLastQuestionDialogProps) {
  return (
    <WarningDialog
      {...props}
      name="Skip last question"
      icon={<Info />}
      title="Skip the last question?"
      confirmLabel="Finish exercise"
    >
      This is the last question in the exercise. Skipping it will add this question to your skipped
      list and finish the exercise. Do you want to continue?
    </WarningDialog>
  );
}
