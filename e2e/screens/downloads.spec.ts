import type { CourseFixture } from "../support/courseFixture.ts";
import { expect, test } from "../support/fixtures.ts";
import { courseCard, coursePageHeading } from "../support/steps/catalog.ts";

function courseWithFiles(id: string, fileNames: string[]): CourseFixture {
  const attachments = fileNames.map((fileName, index) => ({
    id: `${id}-file-${index}`,
    type: "document",
    source: "upload",
    fileName,
    mediaKey: `samples/${fileName}`,
  }));
  const materials = [{ title: "Files", notes: "Read these.", attachments }];
  return {
    id,
    courseName: id,
    modules: [{ id: `${id}-module`, name: "Module" }],
    chapters: [{ id: `${id}-chapter`, name: "Chapter", subModuleId: `${id}-module`, materials }],
    media: Object.fromEntries(attachments.map(({ mediaKey }) => [mediaKey, "text"])),
  };
}

test.use({
  serverOptions: {
    courses: [
      courseWithFiles("Slow", ["slow.txt"]),
      courseWithFiles("Shaky", ["good.txt", "shaky.txt"]),
    ],
  },
});

test("a second course waits its turn, and Retry fetches what failed", async ({
  app,
  page,
  shell,
}) => {
  let finishSlowFile = () => {};
  const slowFile = new Promise<void>((resolve) => {
    finishSlowFile = resolve;
  });
  let isShaky = true;
  const download = shell.answer("download_file", async (args) => {
    if (String(args.destPath).includes("slow")) await slowFile;
    if (String(args.destPath).includes("shaky.txt") && isShaky) throw new Error("Connection reset");
    return download?.(args);
  });
  await app.startAs("learner");

  const slowButton = courseCard(page, "Slow").getByRole("button");
  await app.activate(slowButton);
  await app.hears("Downloading course files.");
  await expect(page.getByRole("button", { name: "Download in background" })).toBeFocused();
  await app.expectAccessible("download-running");

  // The question whether to close the application keeps its keys above the download.
  await shell.emit("app-close-requested");
  await expect(page.getByRole("button", { name: "Cancel" })).toBeFocused();
  await app.press("Tab");
  await expect(page.getByRole("button", { name: "Exit Application" })).toBeFocused();
  await app.press("Escape");
  await expect(page.getByRole("button", { name: "Download in background" })).toBeFocused();
  await app.press("Escape");
  await expect(slowButton).toBeFocused();

  await app.activate(courseCard(page, "Shaky").getByRole("button"));
  const queued = page.getByRole("dialog", { name: "Queued for download" });
  await expect(queued.getByRole("button")).toBeFocused();
  finishSlowFile();
  await app.hears("Course loading failed. Some files failed to download.");
  const failed = page.getByRole("dialog", { name: "Download failed" });
  await expect(failed.getByRole("button", { name: "Close" })).toBeFocused();
  await app.expectAccessible("download-failed");

  isShaky = false;
  const earlierCalls = shell.callsOf("download_file").length;
  await app.press("Shift+Tab", "Enter");
  await app.hears("Course loading completed successfully.");
  await expect(coursePageHeading(page, "Shaky")).toBeFocused();
  expect(shell.callsOf("download_file").slice(earlierCalls)).toEqual([
    expect.objectContaining({ destPath: expect.stringContaining("shaky.txt") }),
  ]);
});
