import type { Table } from "dexie";
import { messageOf } from "@/data/errors/errorMessages";
import { appDatabase } from "./appDatabase";
import { META_VERIFIED_CONTENT } from "./metaRecord";

export interface Integrity {
  isValid: boolean;
  issues: string[];
}

const { courses, modules, chapters, exercises, meta } = appDatabase;
const contentTables = [courses, modules, chapters, exercises];

async function countRows(): Promise<string> {
  return (await Promise.all(contentTables.map((table) => table.count()))).join();
}

/** Whether every course, module and chapter finds the children that it lists. Never throws. */
export async function verifyDataIntegrity(): Promise<Integrity> {
  try {
    const { rowCounts, issues } = await appDatabase.transaction("r", contentTables, async () => ({
      rowCounts: await countRows(),
      issues: [
        ...(await missingChildren("Course", courses, (course) => course.moduleIds, modules)),
        ...(await missingChildren("Module", modules, (module) => module.chapterIds, chapters)),
        ...(await missingChildren("Chapter", chapters, (ch) => ch.exerciseIds, exercises)),
      ],
    }));
    const isValid = issues.length === 0;
    // The note only saves time: a full disk must not make sound content look faulty.
    await meta.put({ key: META_VERIFIED_CONTENT, ...(isValid && { rowCounts }) }).catch(() => {});
    return { isValid, issues };
  } catch (error) {
    return { isValid: false, issues: [`Verification error: ${messageOf(error)}`] };
  }
}

/** Whether the last check passed, with the rows that there are now. It reads none of them. */
export async function isContentAsVerified(): Promise<boolean> {
  return (await meta.get(META_VERIFIED_CONTENT))?.rowCounts === (await countRows());
}

async function missingChildren<Parent extends { id: string }, Child>(
  kind: string,
  parents: Table<Parent, string>,
  childIdsOf: (parent: Parent) => string[] | undefined,
  children: Table<Child, string>,
): Promise<string[]> {
  const stored = new Set(await children.toCollection().primaryKeys());
  return (await parents.toArray()).flatMap((parent) => {
    const missing = (childIdsOf(parent) ?? []).filter((id) => !stored.has(id));
    if (missing.length === 0) return [];
    return `${kind} ${parent.id} references missing ${children.name}: ${missing.join(", ")}`;
  });
}
