import { beforeEach, expect, test, vi } from "vitest";
import { exists, remove } from "@/bridge/fs";
import { syncSingleCourseFromAPI } from "@/data/courses/courseSync";
import { appDatabase } from "@/data/database/appDatabase";
import { isPreviewActive } from "@/data/preview/previewFlag";
import type { CourseRecord } from "@/data/records/course";
import { endCoursePreview, startCoursePreview } from "./coursePreview";

vi.mock("@/bridge/fs");
vi.mock("@/data/courses/courseSync", async (original) => ({
  ...(await original()),
  syncSingleCourseFromAPI: vi.fn(),
}));

const storeCourse = (id: string) => appDatabase.courses.put({ id, title: "Keys" } as CourseRecord);

beforeEach(async () => {
  vi.resetAllMocks();
  await appDatabase.courses.clear();
});

test.each([
  { id: "new", wasStored: false, hadFolder: false, removed: ["courses/new"] },
  { id: "with-files", wasStored: false, hadFolder: true, removed: [] },
  { id: "..", wasStored: false, hadFolder: false, removed: [] },
  { id: "known", wasStored: true, hadFolder: false, removed: [] },
])(
  "previewing $id takes away only what it brought",
  async ({ id, wasStored, hadFolder, removed }) => {
    if (wasStored) await storeCourse(id);
    vi.mocked(exists).mockResolvedValue(hadFolder);
    await startCoursePreview(id);
    expect(isPreviewActive(id)).toBe(true);

    await storeCourse(id);
    vi.mocked(exists).mockResolvedValue(true);
    await endCoursePreview(id);

    expect(isPreviewActive()).toBe(false);
    expect(await appDatabase.courses.count()).toBe(Number(wasStored));
    expect(vi.mocked(remove).mock.calls.map(([path]) => path)).toEqual(removed);
  },
);

test("a course that cannot be fetched leaves no preview running", async () => {
  vi.mocked(exists).mockResolvedValue(false);
  vi.mocked(syncSingleCourseFromAPI).mockRejectedValue(new Error("offline"));
  await expect(startCoursePreview("new")).rejects.toThrow("offline");
  expect(isPreviewActive()).toBe(false);
});
