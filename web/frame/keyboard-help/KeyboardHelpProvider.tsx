import { lazy, type ReactNode, Suspense, useMemo, useState } from "react";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { type KeyboardHelp, KeyboardHelpContext } from "./keyboardHelpContext";

// Fetched when the help first opens: with it comes the dialog library, which no first screen uses.
const KeyboardHelpDialog = lazy(async () => ({
  default: (await import("./KeyboardHelpDialog")).KeyboardHelpDialog,
}));

interface KeyboardHelpProviderProps {
  enabled?: boolean;
  children: ReactNode;
}

export function KeyboardHelpProvider({ enabled = true, children }: KeyboardHelpProviderProps) {
  const [isOpen, setOpen] = useState(false);
  const [isShortcutEnabled, setShortcutEnabled] = useState(true);
  // Once there, the dialog stays: its closing gives the focus back.
  const [hasOpened, setHasOpened] = useState(false);
  if (isOpen && !hasOpened) setHasOpened(true);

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
      {enabled && hasOpened && (
        <Suspense>
          <KeyboardHelpDialog isOpen={isOpen} onOpenChange={setOpen} />
        </Suspense>
      )}
    </KeyboardHelpContext>
  );
}
