import { useState } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import { announce } from "@/frame/announcer/announce";
import {
  endCoursePreviewQuietly,
  openCoursePreview,
  startCoursePreview,
} from "@/frame/preview/coursePreview";
import { useCourseState } from "@/state/course/CourseStateProvider";
import type { ReviewAction } from "./reviewStep";

export type CourseActions = ReturnType<typeof useCourseActions>;

/** Submitting, approving and previewing a course, with the outcome that the overview shows. */
export function useCourseActions(courseId: string, refresh: () => Promise<void>) {
  const { context: courseActor } = useCourseState();
  const [isBusy, setBusy] = useState(false);
  const [isOpeningPreview, setOpeningPreview] = useState(false);
  const [error, setError] = useState("");
  const [success, setSuccess] = useState("");

  async function review({ send, successText, failureText }: ReviewAction) {
    setBusy(true);
    setError("");
    setSuccess("");
    try {
      await send(courseId);
      setSuccess(successText);
      announce(successText);
      await refresh();
    } catch (failure) {
      setError(messageOf(failure, failureText));
    }
    setBusy(false);
  }

  async function preview() {
    setOpeningPreview(true);
    setError("");
    try {
      await startCoursePreview(courseId);
      await openCoursePreview(courseActor, courseId);
    } catch (failure) {
      await endCoursePreviewQuietly(courseId);
      setError(messageOf(failure, "Could not open the preview."));
    }
    setOpeningPreview(false);
  }

  return { isBusy, isOpeningPreview, error, success, review, preview };
}
