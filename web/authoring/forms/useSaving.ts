import { useRef, useState } from "react";
import { announce } from "@/frame/announcer/announce";
import type { Status } from "./StatusBanner";

/** One save at a time, and the outcome that a screen shows in its `StatusBanner`. */
export function useSaving() {
  // The flag shows only after the next render, which a second press can beat.
  const lock = useRef(false);
  const [isSaving, setIsSaving] = useState(false);
  const [status, setStatus] = useState<Status>();

  function report(type: Status["type"], message: string, spoken = message) {
    announce(spoken);
    setStatus({ type, message });
  }

  const fail = (message: string) => report("error", message, `Error: ${message}`);

  /** Runs `save` unless one is running. `describeFailure` words what it throws. */
  async function run(save: () => Promise<void>, describeFailure: (error: unknown) => string) {
    if (lock.current) return;
    lock.current = true;
    setIsSaving(true);
    setStatus(undefined);
    try {
      await save();
    } catch (error) {
      fail(describeFailure(error));
    } finally {
      lock.current = false;
      setIsSaving(false);
    }
  }

  return { isSaving, status, setStatus, report, fail, run };
}
