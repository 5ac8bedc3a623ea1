const DENIED =
  "Microphone permission was denied. Please allow microphone access in your browser settings.";
const MISSING = "No microphone found. Please connect a microphone and try again.";

const MESSAGES_BY_ERROR_NAME: Record<string, string> = {
  NotAllowedError: DENIED,
  PermissionDeniedError: DENIED,
  NotFoundError: MISSING,
  DevicesNotFoundError: MISSING,
  // What WebKit reports when there is no device at all.
  OverconstrainedError: MISSING,
};

/** WebKitGTK has no WebM encoder, and records in its own default format. */
const PREFERRED_FORMAT = "audio/webm";

/** Ends the recording, releases the microphone, and gives all that was recorded. */
export type StopMicrophone = () => Promise<Blob>;

function record(stream: MediaStream, release: () => void): StopMicrophone {
  const mimeType = MediaRecorder.isTypeSupported(PREFERRED_FORMAT) ? PREFERRED_FORMAT : undefined;
  const recorder = new MediaRecorder(stream, { mimeType });
  const chunks: Blob[] = [];
  recorder.ondataavailable = ({ data }) => chunks.push(data);
  // The recorder also stops by itself, when the microphone is unplugged.
  const audio = new Promise<Blob>((resolve) => {
    recorder.onstop = () => resolve(new Blob(chunks, { type: mimeType ?? chunks[0]?.type }));
  });
  recorder.start();
  return () => {
    if (recorder.state !== "inactive") recorder.stop();
    release();
    return audio;
  };
}

export async function startMicrophone(): Promise<StopMicrophone> {
  let stream: MediaStream | undefined;
  const release = () => {
    for (const track of stream?.getTracks() ?? []) track.stop();
  };
  try {
    stream = await navigator.mediaDevices.getUserMedia({ audio: true });
    return record(stream, release);
  } catch (error) {
    release();
    const message = MESSAGES_BY_ERROR_NAME[(error as Error).name];
    throw message ? new Error(message) : error;
  }
}
