import { beforeEach, expect, test, vi } from "vitest";
import { downloadFile } from "@/bridge/desktop";
import { openUrl } from "@/bridge/opener";
import { showToast } from "@/frame/toast/showToast";
import { downloadAttachment, viewAttachment } from "./attachmentActions";

vi.mock("@/bridge/desktop");
vi.mock("@/bridge/opener");
vi.mock("@/frame/toast/showToast");
vi.mock("@/bridge/host", () => ({ isDesktopShell: () => true, injectedServerAddress: () => "" }));
vi.mock("@/bridge/path", () => ({
  resolveDirectory: async () => "Downloads",
  joinPath: async (...parts: string[]) => parts.join("/"),
}));

const handout = { id: "7", type: "document", url: "https://example.test/file" } as const;
const toasts = () => vi.mocked(showToast).mock.calls.map(([, text]) => text);

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(downloadFile).mockResolvedValue();
});

test.each([
  ["notes.pdf", "notes.pdf"],
  ["..\\..\\Startup\\run.bat", "run.bat"],
  ["/etc/notes.txt:stream", "notes.txt_stream"],
  ["..", "document_7"],
  [undefined, "document_7"],
])("a file named %j is saved in Downloads as %j", async (fileName, saved) => {
  await downloadAttachment({ ...handout, fileName });
  expect(downloadFile).toHaveBeenCalledWith(handout.url, `Downloads/${saved}`);
});

test("a link that leads to a web page is opened instead", async () => {
  vi.mocked(downloadFile).mockRejectedValue(new Error("NOT_A_DIRECT_FILE"));
  await downloadAttachment(handout);
  expect(toasts()).toEqual([expect.stringContaining("opening it instead")]);
  expect(openUrl).toHaveBeenCalledWith(handout.url);
});

test("only web addresses are opened or fetched", async () => {
  const local = { ...handout, url: "file:///C:/Windows/System32/calc.exe" };
  await viewAttachment(local, "course");
  await downloadAttachment(local);
  await viewAttachment(handout, "course");
  expect(toasts()).toEqual(["Document is unavailable", "Document file is unavailable"]);
  expect(vi.mocked(openUrl).mock.calls).toEqual([[handout.url]]);
});
