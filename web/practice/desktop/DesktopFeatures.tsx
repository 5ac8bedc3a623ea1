import { useEffect } from "react";
import { broadcast, speechCurrentInstruction } from "@/bridge/panelProtocol";
import { panelAdvanceInstructionStep } from "@/bridge/shell";
import { currentWindowLabel } from "@/bridge/window";
import { isMobilePlatform } from "@/data/browser/isMobilePlatform";
import { useGuidedKeys } from "@/practice/capture/guidedKeys";
import { useGuidedKeyCapture } from "@/practice/capture/useGuidedKeyCapture";
import { dismissGuidedPanel, listenPanelHiddenByShortcut } from "@/practice/panel/panelWindow";
import { speakInstruction, storeInstruction } from "@/practice/speech/currentInstruction";
import { CloseConfirmDialog } from "./CloseConfirmDialog";
import { UpdateNotification } from "./UpdateNotification";
import { useSpeakShortcut } from "./useSpeakShortcut";

/** What only makes sense in the desktop shell's main window; mounted for the page's whole life. */
export function DesktopFeatures() {
  return currentWindowLabel() === "main" && !isMobilePlatform() ? <MainWindowFeatures /> : null;
}

function MainWindowFeatures() {
  useGuidedKeyCapture(true);
  useSpeakShortcut();
  useGuidedKeys({
    speak: speakInstruction,
    hide: dismissGuidedPanel,
    advance: () => broadcast(panelAdvanceInstructionStep, undefined),
  });
  useEffect(listenPanelHiddenByShortcut, []);
  useEffect(() => speechCurrentInstruction.listen(storeInstruction), []);

  return (
    <>
      <UpdateNotification />
      <CloseConfirmDialog />
    </>
  );
}
