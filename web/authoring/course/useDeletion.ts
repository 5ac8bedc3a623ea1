import { useState } from "react";
import { useSaving } from "@/authoring/forms/useSaving";

/** A deletion that is asked about first. `confirmation` is for the `ConfirmModal` that asks. */
export function useDeletion(
  remove: () => Promise<void>,
  describeFailure: (error: unknown) => string,
) {
  const [isAsking, setAsking] = useState(false);
  const { isSaving: isDeleting, run, ...outcome } = useSaving();

  const confirmation = {
    isOpen: isAsking,
    danger: true,
    confirmLabel: isDeleting ? "Deleting…" : "Delete",
    onCancel: () => setAsking(false),
    onConfirm() {
      setAsking(false);
      void run(remove, describeFailure);
    },
  };
  return { ...outcome, isDeleting, confirmation, ask: () => setAsking(true) };
}
