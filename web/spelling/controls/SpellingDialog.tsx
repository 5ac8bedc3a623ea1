import { useEffect, useId } from "react";
import popUpSound from "@/assets/sounds/popup_notification.mp3";
import { Dialog, type DialogProps } from "@/frame/dialog/Dialog";
import { playSound } from "@/practice/sounds/soundPlayer";
import { useFocusCycle } from "./useFocusCycle";

/** Open while it is mounted. It sounds on opening, and the arrow keys walk its controls. */
export function SpellingDialog(props: Omit<DialogProps, "isOpen" | "id">) {
  const id = useId();
  useFocusCycle(id);
  useEffect(() => playSound(popUpSound), []);
  return <Dialog closeOnOutsidePress={false} {...props} id={id} isOpen />;
}
