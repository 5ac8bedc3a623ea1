import { Check, Play } from "lucide-react";
import { setAutoStartLearnChapter } from "@/data/drafts/autoStartChapter";
import {
  clearChapterExerciseDraft,
  fetchStoredLearnDrafts,
  loadChapterExerciseDraft,
} from "@/data/drafts/chapterExerciseDraft";
import { setChapterSessionMode, setNextSessionMode } from "@/data/drafts/sessionModes";
import {
  actionsOfMode,
  idsOfActionType,
  learnCompletedChapterIds,
  testCompletedChapterIds,
} from "@/data/progress/progressByMode";
import { Button } from "@/frame/controls/Button";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { recordChapterStart } from "@/state/course/navigation/chapterStart";
import { firstChapterId } from "@/state/course/structure/chapterOrder";
import { useUser } from "@/state/user/UserProvider";
import { continueLearningTarget } from "./continueLearningTarget";

interface ContinueLearningButtonProps {
  courseId: string;
  isCourseCompleted: boolean;
}

/** Opens the chapter where the learner left off, also on Alt+C. A new course has no such button. */
export function ContinueLearningButton(props: ContinueLearningButtonProps) {
  const { courseId, isCourseCompleted } = props;
  const { t } = useTranslation("course");
  const { context: machine, courseState } = useCourseState();
  const { context: userMachine, userState } = useUser();
  const actions = userState.context.progress?.actions;
  const hierarchy = courseState.context.courseFullHierarchy;

  const isStarted = (["MODULE_START", "CHAPTER_START"] as const).some(
    (type) => idsOfActionType(actions, { mode: "learn", type, courseId }).size > 0,
  );
  const isOffered = isStarted && !isCourseCompleted && firstChapterId(hierarchy) !== null;

  async function continueLearning() {
    await fetchStoredLearnDrafts(courseId);
    // The learner may have gone elsewhere meanwhile, or pressed the key twice.
    if (!machine.getSnapshot().matches("courseSelected")) return;
    const target = continueLearningTarget({
      courseId,
      hierarchy,
      completedChapterIds: new Set([
        ...learnCompletedChapterIds(actions, courseId),
        ...testCompletedChapterIds(actions, courseId),
      ]),
      progressActions: actionsOfMode(actions, "learn"),
      learnDraftOf: (chapterId) => loadChapterExerciseDraft(courseId, chapterId, "learn"),
    });
    if (!target) return;

    const { chapterId, clearLearnDraftChapterId, autoStartLearn } = target;
    if (clearLearnDraftChapterId) {
      clearChapterExerciseDraft(courseId, clearLearnDraftChapterId, "learn");
    }
    recordChapterStart(userMachine, { courseId, chapterId });
    if (autoStartLearn) {
      setAutoStartLearnChapter(chapterId);
      setNextSessionMode(courseId, "learn");
      setChapterSessionMode(courseId, chapterId, "learn");
    }
    machine.send({ type: "SELECT_CHAPTER", id: chapterId });
  }

  useKeyboardShortcuts([
    { key: "c", enabled: isOffered, pausedByDialog: true, handler: continueLearning },
  ]);

  if (isCourseCompleted) {
    return (
      <Button disabled icon={<Check aria-hidden />}>
        {t("completed")}
      </Button>
    );
  }
  if (!isOffered) return null;
  return (
    <Button
      icon={<Play aria-hidden />}
      shortcutTooltip={`${t("continueLearning")} (Alt + C)`}
      onClick={continueLearning}
    >
      {t("continueLearning")}
    </Button>
  );
}
