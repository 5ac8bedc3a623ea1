import { useEffect, useEffectEvent, useRef, useState } from "react";
import {
  clearAutoStartLearnChapter,
  getAutoStartLearnChapter,
} from "@/data/drafts/autoStartChapter";
import {
  setChapterSessionMode,
  setNextSessionMode,
  takeNextSessionMode,
} from "@/data/drafts/sessionModes";
import type { LearningMode } from "@/data/records/learningMode";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { chapterExercisesOf } from "@/state/course/courseContext";
import { ensureChapterStarted, startChapterSession } from "@/state/course/navigation/chapterStart";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUser } from "@/state/user/UserProvider";

/** Starts the current chapter's exercises: on request, or by itself where no overview is wanted. */
export function useChapterStart() {
  const { context: machine, courseState } = useCourseState();
  const { context: userMachine } = useUser();
  const { resetSession } = useExerciseSession();
  const startingId = useRef<string>(null);
  const [autoStartedId, setAutoStartedId] = useState<string>();

  const { currentCourse: course, currentChapter: chapter } = courseState.context;
  const place = { courseId: course?.id ?? "", chapterId: chapter?.id ?? "" };
  const { courseId, chapterId } = place;
  const canStart =
    courseState.matches("chapterSelected") && chapterExercisesOf(courseState.context).length > 0;
  const isAutoStart = getAutoStartLearnChapter() === chapterId || autoStartedId === chapterId;
  const hasNoOverview = !chapter?.content && !isTemplateCourse(course);
  const skipsOverview = Boolean(chapter?.exerciseIds?.length) && (isAutoStart || hasNoOverview);

  async function start(prepare: () => Promise<void>) {
    if (!canStart || startingId.current === chapterId) return;
    startingId.current = chapterId;
    await prepare();
    // The learner may have chosen another chapter while the start was being stored.
    if (machine.getSnapshot().context.currentChapter?.id === chapterId) {
      machine.send({ type: "START_EXERCISES" });
    }
    startingId.current = null;
  }

  function prepareMode(mode: LearningMode) {
    resetSession();
    setNextSessionMode(courseId, mode);
    setChapterSessionMode(courseId, chapterId, mode);
    return startChapterSession(userMachine, { mode, ...place });
  }

  const startWithoutOverview = useEffectEvent(() =>
    start(() => {
      if (!isAutoStart) return ensureChapterStarted(userMachine, place);
      setAutoStartedId(chapterId);
      clearAutoStartLearnChapter();
      return prepareMode(takeNextSessionMode(courseId) ?? "learn");
    }),
  );
  useEffect(() => {
    if (skipsOverview && canStart) void startWithoutOverview();
  }, [skipsOverview, canStart]);

  // A shortcut can be quicker than the load of the exercises, so a request waits for them.
  const [request, setRequest] = useState<{ chapterId: string; mode: LearningMode }>();
  const startAsRequested = useEffectEvent((mode: LearningMode) => {
    setRequest(undefined);
    void start(() => prepareMode(mode));
  });
  useEffect(() => {
    if (canStart && request?.chapterId === chapterId) startAsRequested(request.mode);
  }, [canStart, request, chapterId]);

  return { skipsOverview, startMode: (mode: LearningMode) => setRequest({ chapterId, mode }) };
}
