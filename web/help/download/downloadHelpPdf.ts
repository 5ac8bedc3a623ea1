import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import { getMediaUrl } from "@/data/server/mediaApi";
import { showToast } from "@/frame/toast/showToast";
import type { HelpPdf } from "@/help/content/helpTopic";
import { helpTexts } from "@/help/helpTexts";
import { downloadToDownloadsFolder } from "@/practice/opening/fileActions";

const id = "help-pdf-download";
const texts = helpTexts.contentPanel;

export async function downloadHelpPdf({ mediaKey, fileName }: HelpPdf): Promise<void> {
  showToast("loading", texts.downloadPdfStarted, { id });
  try {
    if (!mediaKey) throw new Error("The document has no media key");
    const url = await getMediaUrl(mediaKey);
    if (!url.startsWith("http")) throw new Error(`No address for ${mediaKey}`);
    await downloadToDownloadsFolder(url, fileName || "download.pdf");
    trackLearningEvent({ kind: "help_download", itemId: mediaKey });
    showToast("success", texts.downloadPdfSuccess, { id, duration: 8000, announce: "polite" });
  } catch (error) {
    console.warn("[help] PDF download failed:", error);
    showToast("error", texts.downloadPdfFailed, { id, announce: "assertive" });
  }
}
