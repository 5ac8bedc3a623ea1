import type { LearningMode } from "@/data/records/learningMode";
import { spellingToolMode } from "@/data/users/productProps";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { formatExercisePageTitle, PageTitles, stripBrandPrefix } from "@/frame/page/pageTitles";
import { usePlayedChapter } from "@/player/session/playedChapter";
import { exerciseAttemptEvent } from "@/resources/resourceEvents";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isSpellingLearnMode, isTemplateCourse } from "@/state/course/templateCourse";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { useUserValue } from "@/state/user/UserProvider";
import { ChapterExerciseScreen } from "./ChapterExerciseScreen";
import { MODE_LABELS } from "./modeLabels";
import { SpellingLearnScreen } from "./SpellingLearnScreen";
import { TemplateExerciseScreen } from "./TemplateExerciseScreen";
import { useTemplateCourseExercise } from "./useTemplateCourseExercise";

/** Picks the exercise screen that the current course and its mode call for. */
export function ExercisePage() {
  const { currentCourse, currentChapter, currentExercise } = useCourseState().courseState.context;
  const spellingMode = useUserValue(({ user }) => spellingToolMode(user));
  const isSpellingLearn = useUserValue(({ user }) => isSpellingLearnMode(currentCourse, user));
  const session = useExerciseSession().context;
  const chapter = usePlayedChapter();

  const isTemplate = isTemplateCourse(currentCourse);
  const mode: LearningMode = isTemplate ? spellingMode : session.mode;
  const baseTitle = stripBrandPrefix(PageTitles.EXERCISE);
  const title = formatExercisePageTitle(baseTitle, currentChapter?.title, MODE_LABELS[mode]);

  useLearningEventOnKey(
    currentExercise?.id,
    exerciseAttemptEvent({
      isSpellingTool: isTemplate,
      courseId: currentCourse?.id,
      chapterId: currentChapter?.id,
      exerciseId: currentExercise?.id ?? "",
    }),
  );
  useTemplateCourseExercise(mode);

  // Keyed, because every chapter gets a session of its own.
  if (chapter && isSpellingLearn) {
    return <SpellingLearnScreen key={chapter.chapterId} chapter={chapter} title={title} />;
  }
  if (chapter && !isTemplate) {
    return <ChapterExerciseScreen key={chapter.chapterId} chapter={chapter} title={title} />;
  }
  return <TemplateExerciseScreen title={title} />;
}
