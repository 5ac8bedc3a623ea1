import { expect, it, vi } from "vitest";
import {
  createChapter,
  createExercise,
  deleteChapter,
  deleteExercise,
  updateExercise,
} from "@/authoring/api/courseApi";
import { blankModule } from "@/authoring/wizard/modules/moduleValues";
import { RequestError } from "@/data/server/makeRequest";
import { blankConceptualItem } from "@/exercise/editor/blankItems";
import { changeExerciseType } from "@/exercise/editor/exerciseType";
import { blankChapter } from "./chapterValues";
import { saveChapters } from "./saveChapters";

vi.mock("@/authoring/api/courseApi");

const module = blankModule();
const newContext = () => ({
  courseId: "course",
  modules: [module],
  existing: null,
  sent: new Map(),
});
const question = (id: string) => ({ ...blankConceptualItem(id), question: id });
const dynamic = changeExerciseType(question("dynamic"), "dynamic_desktop_count");
const items = [question("before"), blankConceptualItem(), dynamic, question("behind")];
const chapter = { ...blankChapter(module.id), exercises: { items } };

it("creates a dynamic-answer question after its chapter, at the place that it has in the form", async () => {
  await saveChapters([chapter], newContext());
  expect(createChapter).toHaveBeenCalledBefore(vi.mocked(createExercise));
  expect(vi.mocked(createExercise).mock.calls).toMatchObject([
    [{ chapterId: chapter.id }, { dynamicAnswer: { id: "dynamic", orderIndex: 1 } }],
  ]);
  expect(vi.mocked(updateExercise).mock.calls).toMatchObject([
    [{}, "behind", { conceptual: { orderIndex: 2 } }],
  ]);
});

it("fails when such a question is refused, or when a chapter's place is gone", async () => {
  vi.mocked(createExercise).mockRejectedValueOnce(new Error("Refused"));
  await expect(saveChapters([chapter], newContext())).rejects.toThrow("Refused");
  await expect(saveChapters([blankChapter("gone")], newContext())).rejects.toThrow(
    "Could not find module for subModuleId: gone",
  );
});

it("deletes the chapters and questions that were removed after a failed save", async () => {
  const context = newContext();
  const spare = blankChapter(module.id);
  vi.mocked(createChapter).mockRejectedValueOnce(new Error("Timed out"));
  await expect(saveChapters([chapter, spare], context)).rejects.toThrow("Timed out");
  vi.mocked(deleteChapter).mockResolvedValue();
  vi.mocked(deleteExercise).mockRejectedValue(new RequestError("Never stored", 404));
  await saveChapters([{ ...chapter, exercises: { items: items.slice(0, -1) } }], context);
  expect(vi.mocked(deleteChapter).mock.calls).toMatchObject([[{ chapterId: spare.id }]]);
  expect(vi.mocked(deleteExercise).mock.calls).toMatchObject([
    [{ chapterId: chapter.id }, "behind"],
  ]);
});
