import { useCallback, useEffect, useRef } from "react";
import { waitFor } from "xstate";
import { openChapterOfCourse } from "@/catalog/chapter/openChapterOfCourse";
import { syncSingleCourseFromAPI } from "@/data/courses/courseSync";
import { messageOf } from "@/data/errors/errorMessages";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseActor } from "@/state/course/courseMachine";
import { useUser } from "@/state/user/UserProvider";

async function listsCourse(machine: CourseActor, courseId: string): Promise<boolean> {
  const { context } = await waitFor(machine, (snapshot) => !snapshot.matches("load_courses"));
  return context.allCourses.some(({ id }) => id === courseId);
}

/** A filtered list comes from the server, and may name a course that is not stored yet. */
async function ensureListed(machine: CourseActor, courseId: string): Promise<void> {
  if (await listsCourse(machine, courseId)) return;
  await syncSingleCourseFromAPI(courseId);
  machine.send({ type: "RELOAD_COURSES" });
  if (!(await listsCourse(machine, courseId))) throw new Error();
}

/** Enrols the learner and selects the course, or one of its chapters. The last call wins. */
export function useOpenCourse() {
  const { t } = useTranslation("dashboard");
  const { context: machine } = useCourseState();
  const { context: userMachine } = useUser();
  const opening = useRef<AbortController>(null);
  useEffect(() => () => opening.current?.abort(), []);

  return useCallback(
    async (courseId: string, chapterId?: string) => {
      opening.current?.abort();
      opening.current = new AbortController();
      const { signal } = opening.current;
      try {
        await ensureListed(machine, courseId);
      } catch (error) {
        const text = t("courseDownloadFailedWithReason", { reason: messageOf(error) });
        return showToast("error", text, { announce: "assertive" });
      }
      if (signal.aborted) return;

      trackLearningEvent({ kind: "course_open", courseId, itemId: courseId });
      userMachine.send({ type: "ENROLL_IN_COURSE", id: courseId });
      if (chapterId) signal.onabort = openChapterOfCourse(machine, courseId, chapterId);
      else machine.send({ type: "SELECT_COURSE", id: courseId });
    },
    [machine, userMachine, t],
  );
}
