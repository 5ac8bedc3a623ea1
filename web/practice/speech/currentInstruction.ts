import { setCurrentInstruction, speakCurrentInstruction } from "@/bridge/speech";

/** Leaves a text with the native side, which says it on Alt+Shift+J in any program. */
export function storeInstruction(spokenText: string): void {
  setCurrentInstruction(spokenText).catch(() => {});
}

export function speakInstruction(): void {
  speakCurrentInstruction().catch((error) => console.error("[speech] Could not speak:", error));
}
