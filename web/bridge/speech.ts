import { defineEvent } from "./events";
import { invoke } from "./invoke";

export const speechStarted = defineEvent("speech_started");
/** An utterance ended, by itself or because it was stopped. */
export const speechFinished = defineEvent("speech_finished");
export const speechCancelled = defineEvent("speech_cancelled");
/** The synthesiser could not be started, or failed; the payload says why. */
export const speechError = defineEvent<string>("speech_error");

/** Stops the running utterance and starts this one. Resolves before anything is heard. */
export function speak(text: string): Promise<void> {
  return invoke("plugin:speech|speak", { text });
}

export function cancelSpeech(): Promise<void> {
  return invoke("plugin:speech|cancel_speech");
}

export function setCurrentInstruction(text: string): Promise<void> {
  return invoke("plugin:speech|set_current_instruction", { text });
}

/** Of several requests in quick succession only the last is spoken. */
export function speakCurrentInstruction(): Promise<void> {
  return invoke("plugin:speech|speak_current_instruction");
}
