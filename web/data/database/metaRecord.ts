import type { ProgressAction } from "@/data/records/progress";

/** A bookkeeping record; its key decides which of the fields it has. */
export interface MetaRecord {
  key: string;
  status?: "IN_PROGRESS" | "COMPLETED";
  version?: number;
  startedAt?: number;
  completedAt?: number;
  actionsVersion?: number;
  statsVersion?: number;
  sessionVersion?: number;
  cursor?: string;
  rowCounts?: string;
  action?: ProgressAction;
}

export const META_COURSE_SEED = "courseSeed";
export const META_API_COURSE_CATALOG = "apiCourseCatalog";
export const META_SPELLING_TOOL_CONTENT_VERSION = "spellingToolContentVersion";
export const META_VERIFIED_CONTENT = "verifiedContent";
export const META_PROGRESS_SYNC_PREFIX = "progressSync:";
