import type { SpellingSettings } from "@/spelling/learner/spellingData";
import { DEFAULT_SETTINGS } from "./settingsRules";

/** A web view may be built without speech synthesis. */
export const synthesis = (): SpeechSynthesis | undefined => globalThis.speechSynthesis;

export function installedVoices(): SpeechSynthesisVoice[] {
  return synthesis()?.getVoices() ?? [];
}

export function stopSpeaking(): void {
  synthesis()?.cancel();
}

/** Speaks in place of whatever is being spoken. */
export function speak(text: string, settings: Partial<SpellingSettings> | undefined): void {
  if (!synthesis()) return;
  const { pitch, rate, volume, selectedVoice } = { ...DEFAULT_SETTINGS, ...settings };
  const voice = installedVoices().find(({ name }) => name === selectedVoice) ?? null;
  stopSpeaking();
  synthesis()?.speak(
    Object.assign(new SpeechSynthesisUtterance(text), { pitch, rate, volume, voice }),
  );
}
