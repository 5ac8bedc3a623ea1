import { makeRequest } from "@/data/server/makeRequest";
import type { TranscriptWord } from "@/exercise/steps/spokenSteps";

const TIMEOUT_MS = 360_000;

export async function transcribeRecording(audio: Blob): Promise<TranscriptWord[]> {
  const data = new FormData();
  data.append("audio", audio, audio.type.includes("mp4") ? "recording.mp4" : "recording.webm");
  const { words } = await makeRequest<{ words: TranscriptWord[] }>({
    url: "/transcription",
    method: "POST",
    data,
    formData: true,
    requiresAuth: true,
    timeoutMs: TIMEOUT_MS,
  });
  return words;
}
