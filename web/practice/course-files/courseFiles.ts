import { CourseFileMetadata } from "./courseFileMetadata";
import { planCourseFileTasks } from "./courseFilePlan";
import { loadCourseFileScope } from "./courseFileScope";
import { coursePath } from "./coursePaths";
import { writeJsonFile } from "./fileAccess";
import { syncCourseFiles } from "./syncCourseFiles";

interface CourseDownloadOutcome {
  kind: "finished";
  ok: boolean;
}

const runsInFlight = new Map<string, Promise<CourseDownloadOutcome>>();

async function recordSuccessfulSync(courseId: string): Promise<void> {
  try {
    await writeJsonFile(await coursePath(courseId, "learner-file-sync-state.json"), {
      version: 1,
      lastSuccessfulSyncAt: new Date().toISOString(),
    });
  } catch (error) {
    console.warn("[learnerSync] Failed to write learner-file-sync-state:", error);
  }
}

async function downloadCourseFiles(courseId: string): Promise<CourseDownloadOutcome> {
  const plan = planCourseFileTasks(await loadCourseFileScope(courseId));
  const { ok, failures } = await syncCourseFiles(courseId, plan);
  if (ok) {
    await recordSuccessfulSync(courseId);
  } else {
    console.warn(
      "[learnerSync] Download pipeline finished with failures; not updating last-success timestamp",
      failures,
    );
  }
  return { kind: "finished", ok };
}

/** Brings a course's practice files and documents onto the disk. Callers share a running run. */
export function ensureCourseFilesDownloaded(courseId: string): Promise<CourseDownloadOutcome> {
  const run =
    runsInFlight.get(courseId) ??
    downloadCourseFiles(courseId).finally(() => runsInFlight.delete(courseId));
  runsInFlight.set(courseId, run);
  return run;
}

export async function areCourseFilesUpToDate(courseId: string): Promise<boolean> {
  const plan = planCourseFileTasks(await loadCourseFileScope(courseId));
  if (plan.length === 0) return true;
  const metadata = await CourseFileMetadata.load(courseId);
  return (await metadata.missingOf(plan)).length === 0;
}
