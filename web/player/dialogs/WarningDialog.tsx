import type { ReactNode } from "react";
import { Button } from "@/frame/controls/Button";
import { Dialog } from "@/frame/dialog/Dialog";
import { rescueQuestionFocus } from "@/player/question/questionFocus";
import styles from "./WarningDialog.module.css";

interface WarningDialogProps {
  isOpen: boolean;
  name: string;
  icon: ReactNode;
  title: string;
  children: ReactNode;
  cancelLabel?: string;
  confirmLabel: string;
  onCancel: () => void;
  onConfirm: () => void;
  /** What Escape does, where that is not the same as Cancel. */
  onClose?: () => void;
  closeOnOutsidePress?: boolean;
}

/** Asks before a step that ends the session. */
export function WarningDialog(props: WarningDialogProps) {
  const { cancelLabel = "Cancel", onCancel, closeOnOutsidePress = false } = props;
  return (
    <Dialog
      blurred
      size="sm"
      isOpen={props.isOpen}
      onClose={props.onClose ?? onCancel}
      onClosed={rescueQuestionFocus}
      closeOnOutsidePress={closeOnOutsidePress}
      aria-label={props.name}
      title={
        <span className={styles.title}>
          <span aria-hidden className={styles.tile}>
            {props.icon}
          </span>
          {props.title}
        </span>
      }
      description={<p className={styles.notice}>{props.children}</p>}
      actions={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {cancelLabel}
          </Button>
          <Button onClick={props.onConfirm}>{props.confirmLabel}</Button>
        </>
      }
    />
  );
}
