import { exists, writeFile } from "@/bridge/fs";
import { joinPath, resolveDirectory } from "@/bridge/path";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { showToast } from "@/frame/toast/showToast";
import { layoutAttemptReport } from "./layoutAttemptReport";
import { serialisePdf } from "./serialisePdf";

const IN_DOWNLOADS = { baseDir: "download" } as const;
const ARRIVAL_CHECKS = 20;
const ARRIVAL_CHECK_INTERVAL_MS = 150;

export function reportFileName({ courseTitle, chapterTitle, mode }: AttemptSnapshot): string {
  return `${courseTitle}-${chapterTitle}-${mode}-result.pdf`.replace(/[^A-Za-z0-9._-]+/g, "-");
}

/** The usual reason for a failed write is that the earlier report is open in a viewer. */
async function unusedName(name: string): Promise<string> {
  let candidate = name;
  for (let copy = 2; await exists(candidate, IN_DOWNLOADS); copy++) {
    candidate = name.replace(/\.pdf$/, `-${copy}.pdf`);
  }
  return candidate;
}

/** A web view does not say how a download ended, so only the file's arrival counts as success. */
async function browserDownload(name: string, bytes: Uint8Array<ArrayBuffer>): Promise<void> {
  const link = document.body.appendChild(document.createElement("a"));
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/pdf" }));
  link.download = name;
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href));

  for (let check = 0; check < ARRIVAL_CHECKS; check++) {
    await new Promise((resume) => setTimeout(resume, ARRIVAL_CHECK_INTERVAL_MS));
    if (await exists(name, IN_DOWNLOADS)) return;
  }
  throw new Error(`${name} did not arrive in Downloads`);
}

/** Gives the message that says where the file is. */
async function save(name: string, bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  try {
    await writeFile(name, bytes, IN_DOWNLOADS);
  } catch (error) {
    console.warn("[AttemptHistory] Downloads write failed; using the browser download:", error);
    const otherName = await unusedName(name);
    await browserDownload(otherName, bytes);
    return `PDF saved to Downloads: ${otherName}`;
  }
  try {
    return `PDF saved to: ${await joinPath(await resolveDirectory("download"), name)}`;
  } catch {
    return `PDF saved to Downloads: ${name}`;
  }
}

/** Saves the attempt's report in Downloads and tells the learner the outcome. It never fails. */
export async function downloadAttemptPdf(snapshot: AttemptSnapshot): Promise<void> {
  try {
    const bytes = serialisePdf(layoutAttemptReport(snapshot));
    showToast("success", await save(reportFileName(snapshot), bytes), { announce: "assertive" });
  } catch (error) {
    console.error("[AttemptHistory] PDF download failed:", error);
    showToast("error", "Unable to download PDF. Please try again.", { announce: "assertive" });
  }
}
