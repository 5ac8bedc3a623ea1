import { useEffect, useState } from "react";
import { isDesktopShell } from "@/bridge/host";
import * as nativeSpeech from "@/bridge/speech";
import { useScreenReaderPlatform } from "./useScreenReaderPlatform";

const VOICE_POLL_MS = 100;
/** Keeps the status from flickering between one utterance and the next. */
const SILENCE_DELAY_MS = 500;

type SetSpeaking = (isSpeaking: boolean) => void;

const hasPageSpeech = () => !isDesktopShell() && "speechSynthesis" in window;

/** Some browsers load their voices only once they have been asked for them. */
function awaitPageVoices(): () => void {
  const timer = setInterval(() => {
    if (speechSynthesis.getVoices().length > 0) clearInterval(timer);
  }, VOICE_POLL_MS);
  return () => clearInterval(timer);
}

function followNativeSpeech(setSpeaking: SetSpeaking): () => void {
  let silence: ReturnType<typeof setTimeout> | undefined;
  const fallSilent = () => {
    clearTimeout(silence);
    silence = setTimeout(() => setSpeaking(false), SILENCE_DELAY_MS);
  };
  const subscriptions = [
    nativeSpeech.speechStarted.listen(() => {
      clearTimeout(silence);
      setSpeaking(true);
    }),
    nativeSpeech.speechFinished.listen(fallSilent),
    nativeSpeech.speechCancelled.listen(fallSilent),
    nativeSpeech.speechError.listen((reason) => {
      console.error("[speech] Speech error:", reason);
      fallSilent();
    }),
  ];
  return () => {
    clearTimeout(silence);
    for (const unlisten of subscriptions) unlisten();
  };
}

function speakInPage(text: string, isWindows: boolean, setSpeaking: SetSpeaking): void {
  const voices = speechSynthesis.getVoices();
  const voice = voices.find(({ name }) => isWindows && name.includes("Microsoft")) ?? voices[0];
  if (!voice) throw new Error("No voices available");
  const utterance = Object.assign(new SpeechSynthesisUtterance(text), {
    voice,
    lang: "en-US",
    rate: 1,
  });
  utterance.onend = () => setSpeaking(false);
  utterance.onerror = (event) => {
    console.error("SpeechSynthesisUtterance.onerror", event);
    setSpeaking(false);
  };
  speechSynthesis.cancel();
  speechSynthesis.speak(utterance);
  setSpeaking(true);
}

/** Speech through the shell's synthesiser, or through the page's own in an ordinary browser. */
export function useSpeech() {
  const [isSpeaking, setSpeaking] = useState(false);
  const { os } = useScreenReaderPlatform();

  useEffect(() => (hasPageSpeech() ? awaitPageVoices() : followNativeSpeech(setSpeaking)), []);

  async function speak(text: string): Promise<void> {
    try {
      if (isDesktopShell()) {
        await nativeSpeech.cancelSpeech();
        await nativeSpeech.speak(text);
      } else if (hasPageSpeech()) {
        speakInPage(text, os === "windows", setSpeaking);
      } else {
        console.warn("Speech synthesis not supported in this environment");
      }
    } catch (error) {
      setSpeaking(false);
      console.error("[speech] Could not speak:", error);
    }
  }

  function cancel(): void {
    if (isDesktopShell()) {
      nativeSpeech.cancelSpeech().catch((error) => console.error("[speech] Cancel failed:", error));
    } else if (hasPageSpeech()) {
      speechSynthesis.cancel();
      setSpeaking(false);
    }
  }

  return { speak, cancel, isSpeaking };
}
