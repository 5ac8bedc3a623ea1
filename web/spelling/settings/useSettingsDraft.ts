import { useEffect, useEffectEvent, useState } from "react";
import type { SpellingSettings } from "@/spelling/learner/spellingData";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { DEFAULT_SETTINGS } from "./settingsRules";
import { stopSpeaking } from "./speech";
import { useTextSize } from "./useTextSize";

/** The panel's values: in force at once, and stored however the panel is left. */
export function useSettingsDraft() {
  const { data, store } = useSpellingLearner();
  const saved = { ...DEFAULT_SETTINGS, ...data.settings };
  const [changes, setChanges] = useState<Partial<SpellingSettings>>({});
  const values = { ...saved, ...changes };
  useTextSize(values.currentFontSize);

  async function save(): Promise<boolean> {
    const { settings } = await store({ settings: values });
    if (JSON.stringify(settings) !== JSON.stringify(values)) return false;
    // From here on the saved values show, unless the learner has gone on changing them.
    setChanges((latest) => (latest === changes ? {} : latest));
    return true;
  }

  const onLeave = useEffectEvent(() => {
    stopSpeaking();
    void store({ settings: values });
  });
  useEffect(() => () => onLeave(), []);

  const change = (more: Partial<SpellingSettings>) => setChanges({ ...changes, ...more });
  return { values, change, save };
}
