import { beforeAll, expect, test } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import { getProgressStats } from "@/data/progress/progressStats";
import {
  fetchChaptersOrSubModulesForModule,
  fetchChapterWithHierarchyById,
  fetchCourseWithFullHierarchy,
  fetchModuleWithHierarchyById,
} from "./courseQueries";

const course = { id: "course", title: "", moduleIds: ["late", "topic", "level", "missing"] };
const ids = (records: { id: string }[]) => records.map((record) => record.id);

beforeAll(async () => {
  await appDatabase.courses.bulkPut([course, { id: "circular", title: "", moduleIds: ["hen"] }]);
  await appDatabase.modules.bulkPut([
    { id: "late", title: "", chapterIds: [], custom: { orderIndex: 2 } },
    { id: "topic", title: "", submoduleIds: ["level"], custom: { orderIndex: 1 } },
    { id: "level", title: "", chapterIds: ["y", "x"], custom: { parentModuleId: "topic" } },
    { id: "hen", title: "", submoduleIds: ["egg"] },
    { id: "egg", title: "", submoduleIds: ["hen"] },
  ]);
  await appDatabase.chapters.bulkPut(["x", "y"].map((id) => ({ id, title: "", exerciseIds: [] })));
});

test("the tree is sorted by order index and then id, with sub-modules only below their parent", async () => {
  expect((await fetchCourseWithFullHierarchy({ course })).modules).toMatchObject([
    { id: "topic", subModules: [{ id: "level", chapters: [{ id: "x" }, { id: "y" }] }] },
    { id: "late", chapters: [] },
  ]);
  expect(ids((await fetchChapterWithHierarchyById("y")).hierarchy.parentModules)).toEqual([
    "topic",
    "level",
  ]);
});

test("faulty structure is refused or cut short, and never loops", async () => {
  const module = { id: "both", title: "", chapterIds: [], submoduleIds: [] };
  await expect(fetchChaptersOrSubModulesForModule({ module })).rejects.toThrow("cannot have both");
  await expect(fetchChapterWithHierarchyById("z")).rejects.toThrow("Chapter not found: z");
  expect(ids((await fetchModuleWithHierarchyById("egg")).hierarchy.parentModules)).toEqual([
    "hen",
    "egg",
  ]);
  const stats = await getProgressStats({ courseId: "circular", userId: 1, mode: "learn" });
  expect(Object.keys(stats.modules)).toEqual(["egg", "hen"]);
});
