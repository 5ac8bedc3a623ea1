// The two windows share no memory. These events are all that passes between them.
import { type BridgeEvent, defineEvent } from "./events";

export type PanelMode = "guided" | "flight";

export interface StepsMessage {
  exerciseId: string;
  /** The exercise's action steps, exactly as stored. */
  steps: readonly unknown[];
}

export interface PanelAnswers {
  exerciseId: string;
  userAnswers: { stepIdx: number; keys: string[][] }[];
}

/** Main window: an attempt starts. `modeEvent` follows at once. */
export const stepsEvent = defineEvent<StepsMessage>("steps");
export const modeEvent = defineEvent<PanelMode>("mode");

/** Panel: its answers so far, after every change. */
export const userAnswersFromPanel = defineEvent<PanelAnswers>("userAnswersFromPanel");
export const panelStepsCompleted = defineEvent("panelStepsCompleted");
export const exerciseCompleted = defineEvent<PanelAnswers>("exerciseCompleted");

/** What Alt+Shift+J is to say from now on; an empty text clears it. */
export const speechCurrentInstruction = defineEvent<string>("speech-current-instruction");
export const systemActionCaptureArmed = defineEvent<boolean>("system-action-capture-armed");
/** The chords that the native watch has been asked for, so that no page reports them again. */
export const nativeWatchPatterns = defineEvent<string[]>("self-focus-native-watch-patterns");

/** No event is acknowledged or repeated, so a sender has no use for a failure. */
export function broadcast<Payload>(event: BridgeEvent<Payload>, payload: Payload): void {
  event.emit(payload).catch(() => {});
}
