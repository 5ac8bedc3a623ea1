import { useNavigate } from "react-router";
import { Button } from "@/frame/controls/Button";
import { useGoHome } from "@/frame/page/useGoHome";
import { useTranslation } from "@/frame/translations/i18n";
import { goToChapterDetails, goToCourseDetails } from "@/player/leaving/courseExits";
import { useExerciseNavigationGuard } from "@/player/leaving/ExerciseNavigationGuardProvider";
import { useSkippedQuestionsReview } from "@/player/session/SkippedQuestionsReviewProvider";
import { useCourseState } from "@/state/course/CourseStateProvider";
import styles from "./ExercisePageHeader.module.css";

export function ExerciseBreadcrumb() {
  const { t } = useTranslation("course");
  const { context: course, courseState } = useCourseState();
  const { reviewActive, exitSkippedReview } = useSkippedQuestionsReview();
  const { confirmBeforeLeave } = useExerciseNavigationGuard();
  const navigate = useNavigate();
  const goHome = useGoHome();

  function goToCourse() {
    goToCourseDetails(course);
    void navigate("/course");
  }

  const crumbs = [
    { id: "dashboard", label: t("breadcrumb.parent"), go: () => confirmBeforeLeave(goHome) },
    { id: "course", label: t("breadcrumb.current"), go: () => confirmBeforeLeave(goToCourse) },
    {
      id: "chapter",
      label: courseState.context.currentChapter?.title || t("breadcrumb.chapterDetails"),
      go: () => confirmBeforeLeave(() => goToChapterDetails(course)),
    },
  ];
  if (reviewActive) {
    crumbs.push({ id: "exercise", label: t("breadcrumb.exercise"), go: exitSkippedReview });
  }

  return (
    <nav aria-label="Breadcrumb">
      <ol className={styles.trail}>
        {crumbs.map(({ id, label, go }) => (
          <li key={id}>
            <Button variant="link" size="sm" onClick={go}>
              {label}
            </Button>
            <span aria-hidden>›</span>
          </li>
        ))}
        <li aria-current="page">{reviewActive ? "Skipped Questions" : t("breadcrumb.exercise")}</li>
      </ol>
    </nav>
  );
}
