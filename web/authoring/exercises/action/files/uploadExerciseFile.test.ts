import { createFormControl } from "react-hook-form";
import { expect, test, vi } from "vitest";
import { uploadMedia } from "@/data/server/mediaApi";
import { blankActionItem, singleExerciseForm } from "@/exercise/editor/blankItems";
import { announce } from "@/frame/announcer/announce";
import { fileEntry } from "./exerciseFiles";
import { uploadExerciseFile } from "./uploadExerciseFile";

vi.mock("@/data/server/mediaApi");
vi.mock("@/frame/announcer/announce");

const LIST = "chapters.0.exercises.items.0.systemPreSteps";
const BLANK = fileEntry("downloadReferenceFile");
const uploaded = (name: string) => ({
  ...fileEntry("downloadReferenceFile", name),
  referenceMediaKey: `key-${name}`,
});

function twoEntries() {
  const item = { ...blankActionItem(), systemPreSteps: [BLANK, BLANK] };
  const form = createFormControl({ defaultValues: singleExerciseForm(item) });
  form.subscribe({ formState: { values: true }, callback() {} });

  /** Starts an upload, and gives the function that ends it. */
  function choose(position: number, name: string) {
    let end = (_failure?: Error) => {};
    vi.mocked(uploadMedia).mockReturnValue(
      new Promise((resolve, reject) => {
        end = (failure) => (failure ? reject(failure) : resolve(`key-${name}`));
      }),
    );
    const entry = { path: `${LIST}.${position}`, kind: "reference", noun: "file" } as const;
    const done = uploadExerciseFile(form, entry, new File([], name));
    return (failure?: Error) => {
      end(failure);
      return done;
    };
  }
  return { form, choose, entries: () => form.getValues(LIST) };
}

test("a late upload follows its entry, and is dropped with it", async () => {
  const { form, choose, entries } = twoEntries();
  const [endFirst, endSecond] = [choose(0, "a.pdf"), choose(1, "b.PDF")];
  form.setValue(LIST, entries().slice(1));
  await endSecond();
  await endFirst();
  expect(entries()).toEqual([uploaded("b.PDF")]);
});

test("the latest choice wins, and a refused or failed one keeps the earlier file", async () => {
  const { choose, entries } = twoEntries();
  const [endOld, endNew] = [choose(0, "old.pdf"), choose(0, "new.pdf")];
  await choose(0, "pdf")();
  expect(announce).toHaveBeenLastCalledWith(expect.stringContaining("File not uploaded."));
  await endNew();
  await endOld();
  await choose(0, "lost.pdf")(new Error("Offline"));
  expect(announce).toHaveBeenLastCalledWith("Error: File upload failed. Offline");
  expect(entries()).toEqual([
    { ...uploaded("new.pdf"), upload: { status: "error", error: "Offline" } },
    BLANK,
  ]);
});
