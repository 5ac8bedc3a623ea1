import { transcribeRecording } from "@/authoring/api/transcriptionApi";
import {
  getRecordedKeysWithTimestamps,
  startKeyListener,
  stopKeyListener,
} from "@/bridge/keyListener";
import type { ActionStep } from "@/data/records/actionStep";
import { buildActionsFromRecording } from "@/exercise/steps/recorder";
import { startMicrophone } from "./microphone";
import { RECORDING_KEYWORDS } from "./recordingKeywords";

/** Either way of ending it releases both the microphone and the key listener. */
export interface ActionRecording {
  finish: () => Promise<ActionStep[]>;
  abandon: () => void;
}

const releaseListener = () =>
  stopKeyListener().catch((error) => console.error("Failed to stop the key listener:", error));

/** Records the creator's voice, and the keys pressed in any program meanwhile. */
export async function startActionRecording(): Promise<ActionRecording> {
  await startKeyListener();
  const stopMicrophone = await startMicrophone().catch(async (error) => {
    await releaseListener();
    throw error;
  });
  const timeZero = Date.now();

  // What is pressed after the last return from the other program only serves to stop the recording.
  let returnedAt = Infinity;
  const noteReturn = () => {
    returnedAt = Date.now();
  };
  window.addEventListener("focus", noteReturn);

  function stopListening() {
    window.removeEventListener("focus", noteReturn);
    return releaseListener();
  }

  return {
    async finish() {
      const audio = stopMicrophone();
      // Stopping the listener empties its record.
      const keys = await getRecordedKeysWithTimestamps().finally(stopListening);
      return buildActionsFromRecording(
        await transcribeRecording(await audio),
        keys
          .filter(({ timestamp }) => timestamp < returnedAt)
          .map(({ key, timestamp }) => ({ key, timestamp: timestamp - timeZero })),
        RECORDING_KEYWORDS,
      );
    },
    abandon() {
      void stopMicrophone();
      void stopListening();
    },
  };
}
