import type { ReactNode, RefObject } from "react";
import { ConfirmDialog } from "@/frame/dialog/ConfirmDialog";
import styles from "./ConfirmModal.module.css";
import { focusSoon } from "./removalFocus";

interface ConfirmModalProps {
  isOpen: boolean;
  title: string;
  message: string;
  confirmLabel?: string;
  cancelLabel?: string;
  danger?: boolean;
  icon?: ReactNode;
  /** What takes the focus after a cancellation, in place of the control that had it. */
  returnFocusRef?: RefObject<HTMLElement | null>;
  onConfirm: () => void;
  onCancel: () => void;
}

const MESSAGE_ID = "confirm-modal-desc";

/** The question before an authoring action. The caller closes it in both of its actions. */
export function ConfirmModal(props: ConfirmModalProps) {
  const { title, message, icon, returnFocusRef, onCancel, ...dialog } = props;

  function cancel() {
    onCancel();
    focusSoon(() => returnFocusRef?.current);
  }

  return (
    <ConfirmDialog
      {...dialog}
      role="dialog"
      closeOnOutsidePress
      confirmLabel={dialog.confirmLabel ?? "Confirm"}
      titleId="confirm-modal-title"
      aria-describedby={MESSAGE_ID}
      onCancel={cancel}
      title={
        <span className={styles.title}>
          {icon && (
            <span aria-hidden="true" className={styles.icon}>
              {icon}
            </span>
          )}
          {title}
        </span>
      }
    >
      <p id={MESSAGE_ID} className={icon ? styles.highlighted : undefined}>
        {message}
      </p>
    </ConfirmDialog>
  );
}
