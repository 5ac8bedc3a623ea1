import { SPELLING_TOOL_CONTENT_VERSION } from "@/data/built-in-course/contentVersion";
import { loadBuiltInContent } from "@/data/built-in-course/loadBuiltInContent";
import { deleteCourse, putContent } from "@/data/courses/contentRows";
import { SPELLING_COURSE_ID } from "@/data/records/course";
import { awaitsUpload } from "@/data/records/syncStatus";
import { appDatabase } from "./appDatabase";
import {
  META_API_COURSE_CATALOG,
  META_COURSE_SEED,
  META_SPELLING_TOOL_CONTENT_VERSION,
} from "./metaRecord";
import { resetAllStatsVersions } from "./syncVersions";
import { isContentAsVerified, verifyDataIntegrity } from "./verifyDataIntegrity";

/** Raising it re-seeds all course content on the next start. */
const COURSE_DATA_VERSION = 3;

const { meta } = appDatabase;

let initPromise: Promise<void> | undefined;

/** Makes sure, once per page, that the built-in course is stored; a failed start-up is run again. */
export function initDatabase(): Promise<void> {
  initPromise ??= initCourseData()
    .then(migrateSpellingToolContentIfNeeded)
    .catch((error: unknown) => {
      initPromise = undefined;
      throw error;
    });
  return initPromise;
}

async function initCourseData(): Promise<void> {
  const seed = await meta.get(META_COURSE_SEED);
  if (seed?.status === "COMPLETED" && seed.version === COURSE_DATA_VERSION) {
    // The first screen waits for this, and the whole check reads every chapter.
    if (await isContentAsVerified()) return;
    const { isValid, issues } = await verifyDataIntegrity();
    if (isValid) return;
    console.warn("[TovaliDatabase] Integrity check failed, re-seeding:", issues);
  }
  const record = { key: META_COURSE_SEED, version: COURSE_DATA_VERSION };
  await meta.put({ ...record, status: "IN_PROGRESS", startedAt: Date.now() });
  try {
    await seedCourseContent();
    await meta.put({ ...record, status: "COMPLETED", completedAt: Date.now() });
    console.log("[TovaliDatabase] Local course seeding completed");
  } catch (error) {
    console.error("[TovaliDatabase] Course seeding failed:", error);
    throw error;
  }
}

async function seedCourseContent(): Promise<void> {
  const content = await loadBuiltInContent();
  await dropUploadedStats();
  await appDatabase.changeContent(async () => {
    const { courses, modules, chapters, exercises } = appDatabase;
    await Promise.all([courses, modules, chapters, exercises].map((table) => table.clear()));
    await meta.delete(META_API_COURSE_CATALOG);
    await putContent(content);
    await recordContentVersion();
  });
  const { isValid, issues } = await verifyDataIntegrity();
  if (!isValid) {
    console.error("[TovaliDatabase] Integrity check failed after seeding:", issues);
    throw new Error(`Data integrity failed: ${issues.join("; ")}`);
  }
}

/** Totals describe the old content. Those that the server has come back with the next pull. */
function dropUploadedStats(): Promise<void> {
  return appDatabase.changeLearnerData(async () => {
    await appDatabase.userProgressStatsByMode.filter((stats) => !awaitsUpload(stats)).delete();
    await resetAllStatsVersions();
  });
}

async function migrateSpellingToolContentIfNeeded(): Promise<void> {
  const stored = (await meta.get(META_SPELLING_TOOL_CONTENT_VERSION))?.version ?? 0;
  if (stored >= SPELLING_TOOL_CONTENT_VERSION) return;
  console.log(
    `[SpellingTool] Migrating from version ${stored} to ${SPELLING_TOOL_CONTENT_VERSION}`,
  );
  const content = await loadBuiltInContent();
  await appDatabase.changeContent(async () => {
    await deleteCourse(
      SPELLING_COURSE_ID,
      content.modules.map((module) => module.id),
    );
    await putContent(content);
    await recordContentVersion();
  });
  console.log("[SpellingTool] Content migration completed.");
}

function recordContentVersion(): Promise<string> {
  return meta.put({
    key: META_SPELLING_TOOL_CONTENT_VERSION,
    version: SPELLING_TOOL_CONTENT_VERSION,
  });
}
