import { useEffect, useRef, useState } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import type { ActionStep } from "@/data/records/actionStep";
import { announce } from "@/frame/announcer/announce";
import { type ActionRecording, startActionRecording } from "./actionRecording";

export type RecorderPhase = "idle" | "recording" | "generating";

/** Keeps a press that was meant for "Stop Recording" from starting the next recording. */
const EMPTY_RESULT_PAUSE_MS = 1000;

export function useActionRecorder(onSteps: (steps: ActionStep[]) => void) {
  const [phase, setPhase] = useState<RecorderPhase>("idle");
  const [error, setError] = useState<string>();
  const isStarting = useRef(false);
  const recording = useRef<ActionRecording>(undefined);

  // The steps can be edited, or the section be left, while the recording starts or is transcribed.
  const takeSteps = useRef<typeof onSteps>(undefined);
  useEffect(() => {
    takeSteps.current = onSteps;
    return () => {
      takeSteps.current = undefined;
    };
  });
  useEffect(() => () => recording.current?.abandon(), []);

  function fail(logLine: string, failure: unknown) {
    console.error(logLine, failure);
    setError(messageOf(failure));
    announce(`Error: ${messageOf(failure)}`);
  }

  async function startRecording() {
    if (isStarting.current || recording.current) return;
    isStarting.current = true;
    setError(undefined);
    try {
      recording.current = await startActionRecording();
      if (takeSteps.current) setPhase("recording");
      else recording.current.abandon();
    } catch (failure) {
      fail("Failed to start:", failure);
    }
    isStarting.current = false;
  }

  async function stopRecording() {
    const running = recording.current;
    if (!running) return;
    recording.current = undefined;
    setPhase("generating");
    const steps = await running
      .finish()
      .catch((failure) => fail("Error stopping recording:", failure));
    if (steps?.length === 0) announce("No steps were found in the recording.");
    if (!steps?.length) return void setTimeout(setPhase, EMPTY_RESULT_PAUSE_MS, "idle");
    takeSteps.current?.(steps);
    setPhase("idle");
  }

  return { phase, error, startRecording, stopRecording };
}
