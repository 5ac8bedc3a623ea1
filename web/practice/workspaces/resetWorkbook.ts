import { SerialQueue } from "@/data/serialQueue";
import { announce } from "@/frame/announcer/announce";
import { resetWorkspaceForRetry } from "./retryReset";
import { type ChapterExercise, locateWorkspace } from "./workspace";

/** One at a time, so that an earlier reset never lands on a file that is open again. */
const resets = new SerialQueue();

/** Restores the workbook for the next try and says how that went. Silent when there is none. */
export async function resetWorkbookAndAnnounce(
  request: ChapterExercise & { attemptId: string | null | undefined },
): Promise<void> {
  if (!request.attemptId) return;
  try {
    const workspace = await locateWorkspace(request, request.attemptId);
    if (!workspace) return;
    await resets.run(() => resetWorkspaceForRetry(workspace));
    announce("Workbook reset for your next attempt. Edit and save in Excel, then submit.");
  } catch (error) {
    console.warn("[useSystemActionExercise] workspace retry reset failed", error);
    announce(
      "Could not reset the workbook automatically. Clear your changes in Excel, save, then try again.",
      "assertive",
    );
  }
}
