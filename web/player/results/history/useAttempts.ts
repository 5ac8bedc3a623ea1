import { useEffect, useState } from "react";
import { onDataEvent } from "@/data/browser/dataEvents";
import type { AttemptHistoryEntry } from "@/data/records/attempt";
import type { UserId } from "@/data/records/user";
import { useUser } from "@/state/user/UserProvider";

type Load = (userId: UserId, id: string) => Promise<AttemptHistoryEntry[]>;

/** What `load` finds for the signed-in user, kept up to date; undefined until the first answer. */
export function useAttempts(load: Load, id = ""): AttemptHistoryEntry[] | undefined {
  const userId = useUser().userState.context.user?.id;
  const [attempts, setAttempts] = useState<AttemptHistoryEntry[]>();

  useEffect(() => {
    let isCurrent = true;
    const refresh = async () => {
      let loaded: AttemptHistoryEntry[] = [];
      try {
        if (userId) loaded = await load(userId, id);
      } catch (error) {
        console.error("[AttemptHistory] Could not read the attempts:", error);
      }
      if (isCurrent) setAttempts(loaded);
    };
    void refresh();
    const stopListening = onDataEvent("attempt-history-updated", refresh);
    return () => {
      isCurrent = false;
      stopListening();
    };
  }, [load, userId, id]);

  return attempts;
}
