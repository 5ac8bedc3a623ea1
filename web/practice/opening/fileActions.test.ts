import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { FakeHost } from "@/practice/testing/FakeHost";
import { downloadToDownloadsFolder, openMaterialDocument, openReferenceFile } from "./fileActions";

vi.mock("@/data/server/mediaApi", () => ({
  getMediaUrl: async (key: string) => `https://m/${key}`,
}));

const COURSE = "/data/courses/c/";
let host: FakeHost;

beforeEach(() => {
  host = FakeHost.install();
});
afterEach(() => vi.unstubAllGlobals());

const opened = () => [
  ...host.callsOf("plugin:opener|open_path").map(({ path }) => path),
  ...host.callsOf("plugin:opener|open_url").map(({ url }) => url),
];

it("opens a copy of a reference file, even when its window cannot be focused", async () => {
  host.files.set(`${COURSE}reference-files/q__notes.txt`, "notes");
  host.refuse("focus_opened_file");
  await openReferenceFile("c", "q", "notes.txt");
  expect(opened()).toEqual([`${COURSE}reference-workfiles/notes.txt`]);
  await expect(openReferenceFile("c", "q", "gone.txt")).rejects.toThrow("Reference file not found");
});

it("opens a material from the disk, and else from its address", async () => {
  host.files.set(`${COURSE}materials/a__guide.pdf`, "");
  await openMaterialDocument("c", { id: "a", fileName: "guide.pdf", mediaKey: "a" });
  await openMaterialDocument("c", { id: "b", fileName: "guide.pdf", mediaKey: "b" });
  await openMaterialDocument("c", { id: "../materials/a", fileName: "guide.pdf", mediaKey: "x" });
  expect(opened()).toEqual([`${COURSE}materials/a__guide.pdf`, "https://m/b", "https://m/x"]);
});

it.each(["setup.exe", "notes.txt.BAT", "run.ps1. ", "Link.lnk", "start.desktop", ".cmd"])(
  "never opens %j",
  async (fileName) => {
    host.files.set(`${COURSE}reference-files/q__${fileName}`, "");
    host.files.set(`${COURSE}materials/a__${fileName}`, "");
    await expect(openReferenceFile("c", "q", fileName)).rejects.toThrow("is not opened");
    await expect(openMaterialDocument("c", { id: "a", fileName, mediaKey: "a" })).rejects.toThrow();
    expect(opened()).toEqual([]);
  },
);

it("saves a download through the page when the shell cannot, but never a web page", async () => {
  const download = () => downloadToDownloadsFolder("https://m/guide", "guide.pdf");
  const serve = (init?: ResponseInit) =>
    vi.stubGlobal("fetch", async () => new Response("pdf", init));
  serve();
  host.refuse("download_file", "NOT_A_DIRECT_FILE");
  await expect(download()).rejects.toThrow("NOT_A_DIRECT_FILE");

  host.refuse("download_file", "Download request failed");
  serve({ headers: { "Content-Type": "text/html" } });
  await expect(download()).rejects.toThrow("NOT_A_DIRECT_FILE");
  serve({ status: 404 });
  await expect(download()).rejects.toThrow("Download failed (404)");
  expect(host.files.size).toBe(0);

  serve();
  expect(host.files.get(await download())).toBe("pdf");
});
