import type { Transaction } from "dexie";
import { withOrderIndexes } from "@/data/courses/orderIndex";
import { META_PROGRESS_SYNC_PREFIX, type MetaRecord } from "./metaRecord";

export async function backfillOrderIndex(transaction: Transaction): Promise<void> {
  const ordered = withOrderIndexes({
    courses: await transaction.table("courses").toArray(),
    modules: await transaction.table("modules").toArray(),
    chapters: await transaction.table("chapters").toArray(),
    exercises: await transaction.table("exercises").toArray(),
  });
  await transaction.table("modules").bulkPut(ordered.modules);
  await transaction.table("chapters").bulkPut(ordered.chapters);
  await transaction.table("exercises").bulkPut(ordered.exercises);
}

/** Progress from before there were two modes was all made the way test mode works. */
export async function migrateProgressToModes(transaction: Transaction): Promise<void> {
  await migrateLegacyProgressToByModeTables(transaction);
  await migrateProgressSyncMetaToTest(transaction);
}

async function migrateLegacyProgressToByModeTables(transaction: Transaction): Promise<void> {
  for (const legacy of ["userProgressActions", "userProgressStats"]) {
    const byMode = transaction.table(`${legacy}ByMode`);
    if ((await byMode.count()) > 0) continue;
    const rows = await transaction.table<object>(legacy).toArray();
    await byMode.bulkPut(rows.map((row) => ({ ...row, mode: "test" })));
  }
}

async function migrateProgressSyncMetaToTest(transaction: Transaction): Promise<void> {
  const meta = transaction.table<MetaRecord, string>("meta");
  for (const record of await meta.where("key").startsWith(META_PROGRESS_SYNC_PREFIX).toArray()) {
    const key = testModeKey(record.key);
    if (key === record.key) continue;
    await meta.put({ ...record, key });
    await meta.delete(record.key);
  }
}

function testModeKey(key: string): string {
  if (key.endsWith(":learn")) return key.replace(/:learn$/, ":test");
  return key.split(":").length === 3 && !key.endsWith(":test") ? `${key}:test` : key;
}
