import { PageHeader } from "@/frame/header/PageHeader";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { useTranslation } from "@/frame/translations/i18n";
import { goUpOneLevel } from "@/player/leaving/courseExits";
import { useExerciseBackAction } from "@/player/leaving/useExerciseBackAction";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useCourseState } from "@/state/course/CourseStateProvider";

const TO_CHAPTER = { title: "Back To Chapter", label: "Back To Chapter", hint: "Back to chapter" };
const OUT_OF_REVIEW = {
  title: "Back to all questions",
  label: "Go back",
  hint: "Back to all questions",
};

function BackBar({ texts, onBack }: { texts: typeof TO_CHAPTER; onBack: () => void }) {
  const { t } = useTranslation("course");
  return (
    <PageHeader
      title={texts.title}
      screenReaderPrefix={t("breadcrumb.exercise")}
      backButton={{ onClick: onBack, label: texts.label, ...backShortcutProps(texts.hint) }}
      showProfile={false}
      showKeyboardHelp
    />
  );
}

/** Alt+B belongs to the view below, which knows when a dialog is open. */
export function ExerciseTopBar() {
  const { reviewActive } = useSkippedQuestionsReview();
  const goBack = useExerciseBackAction();
  return <BackBar texts={reviewActive ? OUT_OF_REVIEW : TO_CHAPTER} onBack={goBack} />;
}

export function TemplateCourseTopBar() {
  const { context: course } = useCourseState();
  const goBack = () => goUpOneLevel(course);
  useBackShortcut(goBack, { pausedByDialog: true });
  return <BackBar texts={TO_CHAPTER} onBack={goBack} />;
}
