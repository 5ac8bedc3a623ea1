import { useEffect, useState } from "react";
import type { Voice } from "./settingsRules";
import { installedVoices, synthesis } from "./speech";

const POLL_MS = 100;

const areSame = (a: Voice[], b: Voice[]) =>
  a.length === b.length && a.every(({ name }, index) => name === b[index]?.name);

/** The installed voices. They arrive late and not always with a report, which `poll` makes up for. */
export function useVoices({ poll = false } = {}): Voice[] {
  const [voices, setVoices] = useState<Voice[]>(installedVoices);
  useEffect(() => {
    function refresh() {
      const current = installedVoices();
      setVoices((known) => (areSame(known, current) ? known : current));
    }
    refresh();
    synthesis()?.addEventListener("voiceschanged", refresh);
    const timer = poll ? setInterval(refresh, POLL_MS) : undefined;
    return () => {
      synthesis()?.removeEventListener("voiceschanged", refresh);
      clearInterval(timer);
    };
  }, [poll]);
  return voices;
}
