import type { Table } from "dexie";
import { messageOf } from "@/data/errors/errorMessages";
import { appDatabase } from "./appDatabase";

export interface Integrity {
  isValid: boolean;
  issues: string[];
}

/** Whether every course, module and chapter finds the children that it lists. Never throws. */
export async function verifyDataIntegrity(): Promise<Integrity> {
  const { courses, modules, chapters, exercises } = appDatabase;
  try {
    const issues = await appDatabase.transaction(
      "r",
      [courses, modules, chapters, exercises],
      async () => [
        ...(await missingChildren("Course", courses, (course) => course.moduleIds, modules)),
        ...(await missingChildren("Module", modules, (module) => module.chapterIds, chapters)),
        ...(await missingChildren(
          "Chapter",
          chapters,
          (chapter) => chapter.exerciseIds,
          exercises,
        )),
      ],
    );
    return { isValid: issues.length === 0, issues };
  } catch (error) {
    return { isValid: false, issues: [`Verification error: ${messageOf(error)}`] };
  }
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
