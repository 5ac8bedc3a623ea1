import { useEffect } from "react";
import { spellingDataOf, storeSpellingData } from "@/spelling/learner/spellingData";
import { useUser } from "@/state/user/UserProvider";
import { whenUserIdle } from "@/state/user/whenUserIdle";
import { repairedSettings } from "./settingsRules";
import { useTextSize } from "./useTextSize";
import { useVoices } from "./useVoices";

/** Applies the saved text size at once, and sees to a usable voice when the voices are known. */
export function useSavedSettings(): void {
  const { context: userActor, userState } = useUser();
  const { settings } = spellingDataOf(userState.context.user);
  const voices = useVoices();
  useTextSize(settings?.currentFontSize);

  const needsRepair = voices.length > 0 && repairedSettings(settings, voices) !== undefined;
  useEffect(() => {
    if (!needsRepair) return;
    // A save that is still in the queue must not be overwritten with what came before it.
    void whenUserIdle(userActor).then(({ context }) => {
      const repaired = repairedSettings(spellingDataOf(context.user).settings, voices);
      if (repaired) void storeSpellingData(userActor, { settings: repaired });
    });
  }, [needsRepair, voices, userActor]);
}
