import { waitFor } from "xstate";
import { exists, remove } from "@/bridge/fs";
import { removeCourseSubtree, syncSingleCourseFromAPI } from "@/data/courses/courseSync";
import { appDatabase } from "@/data/database/appDatabase";
import { isSinglePathComponent } from "@/data/ids/pathParts";
import { setPreviewCourseId } from "@/data/preview/previewFlag";
import type { CourseActor } from "@/state/course/courseMachine";

const LISTING_TIMEOUT_MS = 10_000;
const IN_APP_DATA = { baseDir: "appLocalData" } as const;

/** What is on this computer only because of the running preview, and leaves with it. */
let broughtIn: "nothing" | "records" | "recordsAndFolder" = "nothing";
let pendingExit: string | null = null;

const folderOf = (courseId: string) => `courses/${courseId}`;

async function whatPreviewBringsIn(courseId: string): Promise<typeof broughtIn> {
  if (await appDatabase.courses.get(courseId)) return "nothing";
  // When in doubt the folder counts as there already, so that it is never deleted.
  const hasFolder =
    !isSinglePathComponent(courseId) ||
    (await exists(folderOf(courseId), IN_APP_DATA).catch(() => true));
  return hasFolder ? "records" : "recordsAndFolder";
}

/** Fetches the course for a creator to see as a learner would, with nothing being recorded. */
export async function startCoursePreview(courseId: string): Promise<void> {
  broughtIn = await whatPreviewBringsIn(courseId);
  pendingExit = null;
  setPreviewCourseId(courseId);
  try {
    await syncSingleCourseFromAPI(courseId);
  } catch (error) {
    setPreviewCourseId(null);
    broughtIn = "nothing";
    throw error;
  }
}

export async function openCoursePreview(course: CourseActor, courseId: string): Promise<void> {
  course.send({ type: "RELOAD_COURSES" });
  await waitFor(
    course,
    (state) =>
      state.matches("idle") && state.context.allCourses.some(({ id }) => String(id) === courseId),
    { timeout: LISTING_TIMEOUT_MS },
  );
  course.send({ type: "SELECT_COURSE", id: courseId });
}

export async function endCoursePreview(courseId: string): Promise<void> {
  const leaving = broughtIn;
  broughtIn = "nothing";
  setPreviewCourseId(null);
  if (leaving === "nothing") return;
  try {
    await removeCourseSubtree(courseId);
  } finally {
    if (leaving === "recordsAndFolder" && (await exists(folderOf(courseId), IN_APP_DATA))) {
      await remove(folderOf(courseId), { ...IN_APP_DATA, recursive: true });
    }
  }
}

/** For callers that go on whether or not the clean-up works. */
export function endCoursePreviewQuietly(courseId: string): Promise<void> {
  return endCoursePreview(courseId).catch((error) =>
    console.warn("[coursePreview] clean-up failed:", error),
  );
}

/** The preview is to end once its screens are gone, so that leaving them records nothing. */
export function markPreviewExitPending(courseId: string): void {
  pendingExit = courseId;
}

export function consumePreviewExitPending(courseId: string): boolean {
  if (pendingExit !== courseId) return false;
  pendingExit = null;
  return true;
}
