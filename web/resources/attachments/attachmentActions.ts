import { downloadFile, NOT_A_DIRECT_FILE } from "@/bridge/desktop";
import { isDesktopShell } from "@/bridge/host";
import { openUrl } from "@/bridge/opener";
import { joinPath, resolveDirectory } from "@/bridge/path";
import { messageOf } from "@/data/errors/errorMessages";
import { isSinglePathComponent } from "@/data/ids/pathParts";
import type { ChapterAttachment } from "@/data/records/course";
import { getMediaUrl } from "@/data/server/mediaApi";
import { announce } from "@/frame/announcer/announce";
import { showToast } from "@/frame/toast/showToast";
import { openMaterialDocument } from "@/practice/opening/fileActions";
import { isWebAddress } from "@/resources/mediaAddress";

const KIND_NAMES = { audio: "Audio", document: "Document", video: "Video" } as const;

const kindOf = ({ type }: ChapterAttachment) => (type in KIND_NAMES ? type : "video");

const reportFailure = (text: string) => showToast("error", text, { announce: "assertive" });

async function fileAddressOf({ mediaKey, url }: ChapterAttachment) {
  const address = mediaKey ? await getMediaUrl(mediaKey) : url;
  return isWebAddress(address) ? address : undefined;
}

async function openInBrowser(address: string) {
  if (isDesktopShell()) await openUrl(address);
  else window.open(address, "_blank", "noopener,noreferrer");
}

/** The address to play, which prefers the author's link; a failed look-up is reported. */
export async function playbackAddressOf(attachment: ChapterAttachment) {
  if (attachment.url || !attachment.mediaKey) return attachment.url;
  try {
    return await getMediaUrl(attachment.mediaKey);
  } catch {
    reportFailure(`Unable to load ${kindOf(attachment)}`);
  }
}

export async function viewAttachment(attachment: ChapterAttachment, courseId?: string) {
  try {
    if (isDesktopShell() && courseId && attachment.mediaKey) {
      return await openMaterialDocument(courseId, attachment);
    }
    const address = await fileAddressOf(attachment);
    if (address) await openInBrowser(address);
    else reportFailure("Document is unavailable");
  } catch {
    reportFailure("Unable to open document");
  }
}

/** The server names the file, so only a plain last part of that name is used. */
function downloadNameOf(attachment: ChapterAttachment): string {
  const kind = kindOf(attachment);
  const names = [attachment.fileName?.split(/[/\\]/).at(-1) ?? "", `${kind}_${attachment.id}`];
  const cleaned = names.map((name) => name.replace(/[<>:"/\\|?*\p{Cc}]/gu, "_"));
  return cleaned.find(isSinglePathComponent) ?? kind;
}

type Outcome = "saved" | "webPage" | "failed";

async function saveToDownloads(address: string, fileName: string): Promise<Outcome> {
  const destination = await joinPath(await resolveDirectory("download"), fileName);
  return downloadFile(address, destination).then(
    () => "saved",
    (error: unknown) => (messageOf(error).includes(NOT_A_DIRECT_FILE) ? "webPage" : "failed"),
  );
}

async function saveThroughBrowser(address: string, fileName: string): Promise<Outcome> {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  if (/^text\/html/i.test(response.headers.get("content-type") ?? "")) return "webPage";
  const href = URL.createObjectURL(await response.blob());
  Object.assign(document.createElement("a"), { href, download: fileName }).click();
  URL.revokeObjectURL(href);
  return "saved";
}

export async function downloadAttachment(attachment: ChapterAttachment) {
  const kind = kindOf(attachment);
  try {
    const address = await fileAddressOf(attachment);
    if (!address) return reportFailure(`${KIND_NAMES[kind]} file is unavailable`);

    const fileName = downloadNameOf(attachment);
    const save = isDesktopShell() ? saveToDownloads : saveThroughBrowser;
    const outcome = await save(address, fileName);
    if (outcome === "saved") {
      showToast("success", `Saved to Downloads: ${fileName}`);
      return announce(`${KIND_NAMES[kind]} downloaded: ${fileName}`);
    }
    if (outcome === "webPage") {
      showToast(
        "plain",
        "This is a link to a webpage (e.g. YouTube or Google Drive), not a direct file — opening it instead.",
        { announce: "polite" },
      );
    }
    await openInBrowser(address);
  } catch {
    reportFailure(`Unable to download ${kind}`);
  }
}
