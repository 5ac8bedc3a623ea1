import { useEffect } from "react";
import { Button } from "@/frame/controls/Button";
import { storeInstruction } from "@/practice/speech/currentInstruction";
import { toSpeakableText } from "@/practice/speech/speakableText";
import { useSpeech } from "@/practice/speech/useSpeech";
import styles from "./GuidedPanelApp.module.css";
import { useGuidedPanel } from "./useGuidedPanel";

/** The whole page of the small window that stays above the program being practised. */
export function GuidedPanelApp() {
  const { mode, instruction, completeFlight } = useGuidedPanel();

  useEffect(() => {
    document.documentElement.classList.add("panel-webview");
    return () => document.documentElement.classList.remove("panel-webview");
  }, []);

  return (
    <main className={styles.panel}>
      <h1 className="sr-only">Guided steps</h1>
      {mode === null && <p>Waiting...</p>}
      {mode === "guided" && <InstructionView instruction={instruction} />}
      {mode === "flight" && (
        <Button variant="secondary" onClick={completeFlight}>
          Complete
        </Button>
      )}
    </main>
  );
}

function InstructionView({ instruction }: { instruction: string }) {
  const { isSpeaking } = useSpeech();
  useEffect(() => storeInstruction(toSpeakableText(instruction)), [instruction]);

  return (
    <section aria-label="Current guided instruction">
      <p className={styles.status}>{isSpeaking ? "Speaking..." : "Not speaking"}</p>
      <p className={styles.instruction}>{instruction || "Waiting for instruction…"}</p>
    </section>
  );
}
