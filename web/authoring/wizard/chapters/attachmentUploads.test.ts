import { createFormControl } from "react-hook-form";
import { beforeEach, expect, it, vi } from "vitest";
import { uploadMedia } from "@/data/server/mediaApi";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { attachmentUploads } from "./attachmentUploads";
import { blankAttachment, blankChapter, blankMaterial } from "./chapterValues";

vi.mock("@/data/server/mediaApi");

const PATH = "chapters.0.materials.0.attachments";
const first = blankAttachment();
const second = { ...blankAttachment(), url: "https://example.test/old" };
const file = (name: string) => new File(["text"], name, { type: "application/pdf" });

let requests: { resolve: (key: string) => void; reject: (error: Error) => void }[];

function setUp() {
  const materials = [{ ...blankMaterial(), attachments: [first, second] }];
  const form = createFormControl<ChaptersForm>({
    defaultValues: { chapters: [{ ...blankChapter(""), materials }] },
  });
  form.subscribe({ formState: { values: true }, callback() {} });
  return { form, uploads: attachmentUploads(form) };
}

beforeEach(() => {
  requests = [];
  vi.mocked(uploadMedia).mockImplementation(
    () => new Promise((resolve, reject) => requests.push({ resolve, reject })),
  );
});

it("stores a late upload in its own attachment, in place of the link, and drops a removed one's", async () => {
  const { form, uploads } = setUp();
  const outcomes = [uploads.upload(first, file("a.pdf")), uploads.upload(second, file("b.pdf"))];
  form.setValue(PATH, [second]);
  requests[1]?.resolve("key-b");
  requests[0]?.resolve("key-a");
  await uploads.finished();
  expect(await Promise.all(outcomes)).toEqual(["dropped", "stored"]);
  expect(form.getValues(PATH)).toMatchObject([
    { id: second.id, mediaKey: "key-b", fileName: "b.pdf", title: "b.pdf", sizeBytes: 4, url: "" },
  ]);
});

it("lets the file that was chosen last win", async () => {
  const { form, uploads } = setUp();
  const outcomes = ["old.pdf", "new.pdf"].map((name) => uploads.upload(first, file(name)));
  requests[1]?.resolve("new");
  requests[0]?.resolve("old");
  await Promise.all(outcomes);
  expect(form.getValues(`${PATH}.0.mediaKey`)).toBe("new");
});

it("fails a waiting save with the upload, and does not hold up the next one", async () => {
  const { form, uploads } = setUp();
  uploads.upload(first, file("a.pdf"));
  const waiting = uploads.finished();
  requests[0]?.reject(new Error("Upload failed: 500"));
  await expect(waiting).rejects.toThrow("Upload failed: 500");
  expect(form.getValues(`${PATH}.0`)).toEqual(first);
  await uploads.finished();
});
