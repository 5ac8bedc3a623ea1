import { useLayoutEffect } from "react";
import { clearChapterSessionMode, getChapterSessionMode } from "@/data/drafts/sessionModes";
import { useCourseState } from "@/state/course/CourseStateProvider";
import type { CourseCompletion } from "@/state/course/courseContext";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { useExerciseSessionContext } from "@/state/session/ExerciseSessionProvider";
import { useUser } from "@/state/user/UserProvider";
import {
  answerChapterCompleted,
  answerModuleCompleted,
  type CompletionPorts,
} from "./answerCompletion";

/** Turns the completions that the course machine emits into progress and its next move. */
export function useCompletionAnswers(enabled: boolean): void {
  const { context: course } = useCourseState();
  const { context: userActor } = useUser();
  const { exerciseSessionService: session } = useExerciseSessionContext();

  // A layout effect, so that it is listening before the effects of the screen inside can send.
  useLayoutEffect(() => {
    if (!enabled) return;

    function portsFor({ courseId }: CourseCompletion): CompletionPorts {
      const { user, progress } = userActor.getSnapshot().context;
      const author = { userId: user?.id ?? 0, sessionId: user?.sessionId ?? "" };
      return {
        stats: progress?.stats,
        sendToCourse: (event) => course.send(event),
        record: (type, id) =>
          userActor.send({
            type: "ADD_USER_ACTION",
            action: { type, id, courseId, mode: "learn", timestamp: new Date(), ...author },
          }),
      };
    }

    const chapters = course.on("CHAPTER_COMPLETED", (event) => {
      const ports = portsFor(event);
      // In learn mode of an ordinary course the exercise player records the chapter itself.
      if (
        isTemplateCourse(course.getSnapshot().context.currentCourse) ||
        session.getSnapshot().context.mode === "test" ||
        getChapterSessionMode(event.courseId, event.id) === "test"
      ) {
        ports.record("CHAPTER_COMPLETE", event.id);
      }
      clearChapterSessionMode(event.courseId, event.id);
      answerChapterCompleted(event, ports);
    });
    const modules = course.on("MODULE_COMPLETED", (event) =>
      answerModuleCompleted(event, portsFor(event)),
    );

    return () => {
      chapters.unsubscribe();
      modules.unsubscribe();
    };
  }, [enabled, course, userActor, session]);
}
