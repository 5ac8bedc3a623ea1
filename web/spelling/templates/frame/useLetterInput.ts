import type { KeyboardEvent } from "react";
import { useLiveMessage } from "@/spelling/controls/useLiveMessage";

/** What the fields that take letters share, and the message for their live region. */
export function useLetterInput(submit: () => void) {
  const [message, say] = useLiveMessage(10);

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    const { key, altKey, ctrlKey, metaKey, currentTarget: field } = event;
    if (altKey || ctrlKey || metaKey) return;
    const isFull =
      field.value.length >= field.maxLength && field.selectionStart === field.selectionEnd;
    if (key === " " || key === "Enter") event.preventDefault();
    if (key === "Enter") submit();
    else if (key !== " " && key.length === 1 && isFull) say("Maximum length reached.");
  }

  // The browser's own spelling marks would give the answer away.
  const inputProps = { onKeyDown, autoComplete: "off", spellCheck: false };
  return { message, inputProps };
}
