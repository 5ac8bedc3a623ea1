import { createContext, useContext } from "react";

export interface KeyboardHelp {
  isKeyboardHelpOpen: boolean;
  openKeyboardHelp(): void;
  closeKeyboardHelp(): void;
  toggleKeyboardHelp(): void;
  isKeyboardHelpShortcutEnabled: boolean;
  /** Turn off while F1 may be an answer rather than a call for help. */
  setKeyboardHelpShortcutEnabled(enabled: boolean): void;
}

export const KeyboardHelpContext = createContext<KeyboardHelp | undefined>(undefined);

export function useKeyboardHelp(): KeyboardHelp | undefined {
  return useContext(KeyboardHelpContext);
}
