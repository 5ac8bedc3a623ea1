import { isDesktopShell } from "@/bridge/host";
import { dispatchDataEvent } from "@/data/browser/dataEvents";
import { isMobilePlatform } from "@/data/browser/isMobilePlatform";
import { isOnline } from "@/data/browser/isOnline";
import { appDatabase } from "@/data/database/appDatabase";
import { META_API_COURSE_CATALOG } from "@/data/database/metaRecord";
import { verifyDataIntegrity } from "@/data/database/verifyDataIntegrity";
import { SingleFlight } from "@/data/singleFlight";
import { syncAllCoursesFromAPI } from "./courseSync";

export type CatalogGate = "not-needed" | "settled" | "waiting";

const syncAfterLogin = new SingleFlight<void>();

/** Never fails: the screens learn the outcome from "courses-synced" or "courses-sync-failed". */
export function syncCoursesFromAPIAfterLogin(): Promise<void> {
  return syncAfterLogin.run(async () => {
    const completed = await syncAndVerify().catch((error: unknown) => {
      console.warn("[TovaliDatabase] API course sync failed after login:", error);
      return false;
    });
    dispatchDataEvent(completed ? "courses-synced" : "courses-sync-failed");
  });
}

async function syncAndVerify(): Promise<boolean> {
  await syncAllCoursesFromAPI();
  const { isValid, issues } = await verifyDataIntegrity();
  if (!isValid) {
    console.warn("[TovaliDatabase] Integrity check failed after API sync:", issues);
    return false;
  }
  await appDatabase.meta.put({
    key: META_API_COURSE_CATALOG,
    status: "COMPLETED",
    completedAt: Date.now(),
  });
  return true;
}

function requiresApiCourseCatalogSync(): boolean {
  return isDesktopShell() && !isMobilePlatform();
}

async function hasCompletedApiCourseCatalogSync(): Promise<boolean> {
  return (await appDatabase.meta.get(META_API_COURSE_CATALOG))?.status === "COMPLETED";
}

/** Whether the dashboard should wait for this installation's first catalog. */
export async function resolveInitialApiCatalogGate(): Promise<CatalogGate> {
  if (!requiresApiCourseCatalogSync()) return "not-needed";
  return !isOnline() || (await hasCompletedApiCourseCatalogSync()) ? "settled" : "waiting";
}

/** Whether nothing is under way that would end the dashboard's wait. */
export async function shouldForceInitialCatalogRevealFallback(): Promise<boolean> {
  if (!requiresApiCourseCatalogSync()) return true;
  return !(await hasCompletedApiCourseCatalogSync()) && !syncAfterLogin.isRunning;
}
