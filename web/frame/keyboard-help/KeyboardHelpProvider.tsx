import { type ReactNode, useMemo, useState } from "react";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { KeyboardHelpDialog } from "./KeyboardHelpDialog";
import { type KeyboardHelp, KeyboardHelpContext } from "./keyboardHelpContext";

interface KeyboardHelpProviderProps {
  enabled?: boolean;
  children: ReactNode;
}

export function KeyboardHelpProvider({ enabled = true, children }: KeyboardHelpProviderProps) {
  const [isOpen, setOpen] = useState(false);
  const [isShortcutEnabled, setShortcutEnabled] = useState(true);

  const help = useMemo<KeyboardHelp>(
    () => ({
      isKeyboardHelpOpen: isOpen,
      openKeyboardHelp: () => setOpen(true),
      closeKeyboardHelp: () => setOpen(false),
      toggleKeyboardHelp: () => setOpen(!isOpen),
      isKeyboardHelpShortcutEnabled: isShortcutEnabled,
      setKeyboardHelpShortcutEnabled: setShortcutEnabled,
    }),
    [isOpen, isShortcutEnabled],
  );

  useKeyboardShortcuts([
    {
      key: "F1",
      alt: false,
      allowInEditable: true,
      enabled: enabled && isShortcutEnabled,
      handler: help.openKeyboardHelp,
    },
  ]);
  useLearningEventWhenActive(enabled && isOpen, {
    kind: "shortcuts_view",
    itemId: "keyboard-shortcuts-dialog",
  });

  return (
    <KeyboardHelpContext value={help}>
      {children}
      {enabled && <KeyboardHelpDialog isOpen={isOpen} onOpenChange={setOpen} />}
    </KeyboardHelpContext>
  );
}
