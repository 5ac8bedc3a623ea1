import { isOnline } from "@/data/browser/isOnline";
import { syncSingleCourseFromAPI } from "@/data/courses/courseSync";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { i18n } from "@/frame/translations/i18n";
import {
  areCourseFilesUpToDate,
  ensureCourseFilesDownloaded,
} from "@/practice/course-files/courseFiles";
import type { CourseActor } from "@/state/course/courseMachine";
import type { DownloadQueuePorts } from "./downloadQueue";

async function refreshCourseMetadata(courseId: string): Promise<boolean> {
  if (isPreviewActive(courseId) || !isOnline()) return false;
  try {
    await syncSingleCourseFromAPI(courseId);
    return true;
  } catch (error) {
    console.warn("[learnerSync] Single-course metadata refresh failed; using local copy:", error);
    return false;
  }
}

/** Connects the download queue to the server, the disk and the course machine. */
export function downloadQueuePorts(
  machine: CourseActor,
  openCoursePage: () => void,
): DownloadQueuePorts {
  return {
    refreshCourse: refreshCourseMetadata,
    areFilesUpToDate: areCourseFilesUpToDate,
    downloadFiles: ensureCourseFilesDownloaded,
    learnerPosition(courseId) {
      const snapshot = machine.getSnapshot();
      if (snapshot.context.currentCourse?.id !== courseId) return "elsewhere";
      return snapshot.matches("courseSelected") ? "entrance" : "inside";
    },
    reselectCourse: (id) => machine.send({ type: "SELECT_COURSE", id }),
    openCoursePage,
    failureText: (kind) => i18n.t(`dashboard:download.${kind}`),
  };
}
