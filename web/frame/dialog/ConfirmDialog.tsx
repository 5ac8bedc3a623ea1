import { useRef } from "react";
import { Button } from "@/frame/controls/Button";
import { Dialog, type DialogProps } from "./Dialog";

interface ConfirmDialogProps extends Omit<DialogProps, "onClose" | "actions" | "initialFocusRef"> {
  confirmLabel: string;
  cancelLabel?: string;
  onConfirm: () => void;
  onCancel: () => void;
  /** The action destroys something. */
  danger?: boolean;
  /** The action is running: neither button, nor Escape, does anything. */
  busy?: boolean;
  initialFocus?: "cancel" | "confirm";
}

export function ConfirmDialog({
  confirmLabel,
  cancelLabel = "Cancel",
  onConfirm,
  onCancel,
  danger,
  busy,
  initialFocus = "cancel",
  ...dialog
}: ConfirmDialogProps) {
  const buttons = {
    cancel: useRef<HTMLButtonElement>(null),
    confirm: useRef<HTMLButtonElement>(null),
  };
  const cancel = busy ? undefined : () => onCancel();
  return (
    <Dialog
      role="alertdialog"
      size="sm"
      closeOnOutsidePress={false}
      {...dialog}
      onClose={cancel}
      initialFocusRef={buttons[initialFocus]}
      actions={
        <>
          <Button ref={buttons.cancel} variant="secondary" aria-disabled={busy} onClick={cancel}>
            {cancelLabel}
          </Button>
          <Button
            ref={buttons.confirm}
            variant={danger ? "danger" : "primary"}
            busy={busy}
            onClick={() => onConfirm()}
          >
            {confirmLabel}
          </Button>
        </>
      }
    />
  );
}
