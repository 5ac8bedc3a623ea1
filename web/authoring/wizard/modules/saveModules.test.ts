import { expect, it, vi } from "vitest";
import { createModule, deleteModule } from "@/authoring/api/courseApi";
import { RequestError } from "@/data/server/makeRequest";
import { blankModule } from "./moduleValues";
import { saveModules } from "./saveModules";

vi.mock("@/authoring/api/courseApi");

const newCourse = () => ({
  courseId: "course",
  isEditMode: false,
  isLoadingCourse: false,
  courseData: null,
  modules: [],
  addModule: false,
  sentIds: new Set<string>(),
});

it("deletes a module that an earlier attempt sent and the creator has removed since", async () => {
  const [kept, removed] = [blankModule(), blankModule()];
  const context = newCourse();
  vi.mocked(createModule).mockRejectedValueOnce(new Error("Timed out"));
  await expect(saveModules([kept, removed], context)).rejects.toThrow("Timed out");

  vi.mocked(deleteModule).mockRejectedValueOnce(new RequestError("Server error", 500));
  await expect(saveModules([kept], context)).rejects.toThrow("Server error");
  expect(deleteModule).toHaveBeenLastCalledWith("course", removed.id);

  // It may never have reached the server.
  vi.mocked(deleteModule).mockRejectedValueOnce(new RequestError("Not found", 404));
  await expect(saveModules([kept], context)).resolves.toMatchObject({ modules: [kept] });
});
