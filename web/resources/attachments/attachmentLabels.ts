import type { ChapterAttachment } from "@/data/records/course";

const SIZE_UNITS = ["B", "KB", "MB", "GB"];

type Described = Pick<ChapterAttachment, "type" | "fileName" | "mimeType">;

const extensionOf = ({ fileName }: Described) => fileName?.split(".").at(-1)?.toLowerCase();

/** The short label of the detail line. */
export function attachmentTypeLabel(attachment: Described): string {
  if (attachment.type === "document") return extensionOf(attachment) === "pdf" ? "PDF" : "Document";
  return attachment.type === "audio" ? "Audio" : "Video";
}

/** The kind of file as a screen reader names it before the title. */
export function attachmentKindLabel(attachment: Described): string {
  const mimeType = attachment.mimeType?.toLowerCase() ?? "";
  const extension = extensionOf(attachment);
  if (attachment.type === "video" || mimeType.startsWith("video/")) return "Video";
  if (attachment.type === "audio" || mimeType.startsWith("audio/")) return "Audio";
  if (mimeType.includes("pdf") || extension === "pdf") return "PDF document";
  const isWord = mimeType.includes("word") || extension === "doc" || extension === "docx";
  return isWord ? "Word document" : "Document";
}

export function formatFileSize(sizeBytes: number | undefined): string | undefined {
  if (!sizeBytes || sizeBytes < 0) return undefined;
  let value = sizeBytes;
  let unit = 0;
  for (; value >= 1024 && unit < SIZE_UNITS.length - 1; unit++) value /= 1024;
  return `${value.toFixed(value >= 10 || unit === 0 ? 0 : 1)} ${SIZE_UNITS[unit]}`;
}
