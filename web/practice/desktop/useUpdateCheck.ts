import { useEffect, useState } from "react";
import { platform } from "@/bridge/os";
import { restart } from "@/bridge/process";
import {
  checkForUpdate,
  downloadAndInstallUpdate,
  replaceProgramWithUpdate,
  type Update,
} from "@/bridge/updater";

const CHECK_PERIOD_MS = 3_600_000;

/** Windows cannot replace a running program: there the shell shuts down and runs an installer. */
export async function installUpdate(update: Update): Promise<void> {
  console.info("Update info:", update);
  console.info("Download URL:", update.rawJson.platforms["windows-x86_64"]?.url ?? "Not found");
  if (platform() === "windows") return downloadAndInstallUpdate();
  await replaceProgramWithUpdate();
  await restart();
}

/** Asks the update feed at start and every hour. A check that finds nothing changes nothing. */
export function useUpdateCheck(): { updateInfo: Update | null; isChecking: boolean } {
  const [updateInfo, setUpdateInfo] = useState<Update | null>(null);
  const [isChecking, setChecking] = useState(false);

  useEffect(() => {
    const check = () => {
      setChecking(true);
      checkForUpdate()
        .then((update) => update && setUpdateInfo(update))
        .catch((error) => console.error("Failed to check for updates:", error))
        .finally(() => setChecking(false));
    };
    check();
    const timer = setInterval(check, CHECK_PERIOD_MS);
    return () => clearInterval(timer);
  }, []);

  return { updateInfo, isChecking };
}
