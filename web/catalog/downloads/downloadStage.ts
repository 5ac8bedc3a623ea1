import type { CourseDownloadEntry } from "./downloadQueue";

export type DownloadStage = "checking" | "preparing" | CourseDownloadEntry["status"];

export function downloadStageOf(entry: CourseDownloadEntry | undefined): DownloadStage {
  if (!entry) return "checking";
  return entry.status === "downloading" && !entry.downloadStarted ? "preparing" : entry.status;
}
