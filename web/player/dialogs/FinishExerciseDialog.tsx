import { Flag } from "lucide-react";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { unfinishedCount } from "@/state/session/exerciseStatus";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { WarningDialog } from "./WarningDialog";

interface FinishExerciseDialogProps {
  isOpen: boolean;
  /** Escape. */
  onClose: () => void;
  /** The Cancel button. */
  onContinue: () => void;
  onFinish: () => void;
}

export function FinishExerciseDialog(props: FinishExerciseDialogProps) {
  const { mode, exercises: statuses } = useExerciseSession().context;
  const unanswered = unfinishedCount(useChapterRun().allExercises, statuses);

  return (
    <WarningDialog
      isOpen={props.isOpen}
      name="Finish exercise"
      icon={<Flag />}
      title="Finish Exercise?"
      confirmLabel={mode === "test" ? "Yes, Finish Exercise" : "Finish & Check Results"}
      onClose={props.onClose}
      onCancel={props.onContinue}
      onConfirm={props.onFinish}
    >
      {unanswered > 0 ? (
        <>
          You still have not answered <strong>{unanswered}</strong>{" "}
          {unanswered === 1 ? "question" : "questions"}. If you finish now, the remaining questions
          will remain unanswered and the exercise will be submitted. Do you want to continue?
        </>
      ) : (
        "You are about to finish the exercise and view your results. You can pause and leave now; your progress is saved and you can return from the chapter to continue or finish."
      )}
    </WarningDialog>
  );
}
