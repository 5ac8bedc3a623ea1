import { Button } from "@/frame/controls/Button";
import { Dialog } from "@/frame/dialog/Dialog";
import { rescueQuestionFocus } from "@/player/question/questionFocus";
import styles from "./feedback.module.css";

interface NotesDialogProps {
  isOpen: boolean;
  notes: string;
  advanceButtonLabel: string;
  onAdvance: () => void;
}

/** Stands in for the verdict after an answer that is not checked. Its button is the only way out. */
export function NotesDialog({ isOpen, notes, advanceButtonLabel, onAdvance }: NotesDialogProps) {
  return (
    <Dialog
      isOpen={isOpen}
      onClosed={rescueQuestionFocus}
      className={styles.panel}
      title="Notes"
      description={<p className={styles.notes}>{notes}</p>}
      actions={<Button onClick={onAdvance}>{advanceButtonLabel}</Button>}
    />
  );
}
