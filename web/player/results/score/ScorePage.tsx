import { PageLayout } from "@/frame/layout/PageLayout";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { PageTitles } from "@/frame/page/pageTitles";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useScoreSummary } from "@/player/results/figures/useScoreSummary";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { currentItemOf } from "@/state/course/courseContext";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { ResultsView } from "./ResultsView";
import { TemplateCourseScore } from "./TemplateCourseScore";

export function ScorePage() {
  const course = useCourseState().courseState.context;
  const summary = useScoreSummary();
  const renderExerciseTemplate = useRenderTemplate();
  const chapterId = course.currentChapter?.id;

  useLearningEventWhenActive(true, {
    kind: "results_view",
    courseId: course.currentCourse?.id,
    chapterId,
    itemId: chapterId,
  });

  const template = summary && currentItemOf(course, summary.type)?.data?.scorePageTemplate;
  if (template) return <PageLayout>{renderExerciseTemplate(template)}</PageLayout>;
  return (
    <PageLayout title={PageTitles.SCORE}>
      {isTemplateCourse(course.currentCourse) ? (
        <TemplateCourseScore summary={summary} />
      ) : (
        <ResultsView />
      )}
    </PageLayout>
  );
}
