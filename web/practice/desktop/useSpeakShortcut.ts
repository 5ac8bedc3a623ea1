import { useEffect } from "react";
import { registerGlobalShortcut } from "@/bridge/globalShortcut";
import { keyPressed, setMacWindowFocus } from "@/bridge/keyListener";
import { onCurrentWindowFocusChanged } from "@/bridge/window";
import { guidedKeyOf } from "@/practice/capture/guidedKeys";
import { speakInstruction } from "@/practice/speech/currentInstruction";

/** Resolves with the way to stop. Without the shortcut, the key listener's report has to do. */
async function listenForSpeakKey(onShortcut: () => void): Promise<() => void> {
  try {
    const unregister = await registerGlobalShortcut("Alt+Shift+J", onShortcut);
    return () => unregister().catch(() => {});
  } catch (error) {
    console.warn("The speak shortcut could not be registered; using the key listener:", error);
    return keyPressed.listen((chord) => guidedKeyOf(chord) === "speak" && speakInstruction());
  }
}

/** Has Alt+Shift+J speak the current instruction while another program is in front. */
export function useSpeakShortcut(): void {
  useEffect(() => {
    let isFocused = true;
    const stopFollowingFocus = onCurrentWindowFocusChanged((focused) => {
      isFocused = focused;
      setMacWindowFocus(focused).catch(() => {});
    });
    // In the focused main window the page's own key handler speaks.
    const listening = listenForSpeakKey(() => isFocused || speakInstruction());
    return () => {
      stopFollowingFocus();
      void listening.then((stop) => stop());
    };
  }, []);
}
