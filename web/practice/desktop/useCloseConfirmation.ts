import { useEffect, useState } from "react";
import { appCloseRequested, closeWindow } from "@/bridge/shell";
import {
  CLOSE_FLUSH_LIMIT_MS,
  flushLearningEvents,
} from "@/data/learning-events/learningEventQueue";
import { uploadPendingProgressNow } from "@/data/sync/uploads";

/** Progress that does not get through in time stays pending, and goes up at the next start. */
async function flushBeforeClose(): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  await Promise.race([
    Promise.allSettled([flushLearningEvents(), uploadPendingProgressNow()]),
    new Promise((resolve) => {
      timer = setTimeout(resolve, CLOSE_FLUSH_LIMIT_MS);
    }),
  ]);
  clearTimeout(timer);
}

export interface CloseConfirmation {
  showDialog: boolean;
  isClosing: boolean;
  handleConfirmClose(): Promise<void>;
  handleCancelClose(): void;
}

/** The shell holds the main window's close back until the learner has confirmed it here. */
export function useCloseConfirmation(): CloseConfirmation {
  const [showDialog, setShowDialog] = useState(false);
  const [isClosing, setClosing] = useState(false);

  useEffect(() => appCloseRequested.listen(() => setShowDialog(true)), []);

  async function handleConfirmClose(): Promise<void> {
    setClosing(true);
    await flushBeforeClose();
    await closeWindow().catch((error) => {
      console.error("Failed to close window:", error);
      setClosing(false);
    });
  }

  const handleCancelClose = () => setShowDialog(false);
  return { showDialog, isClosing, handleConfirmClose, handleCancelClose };
}
