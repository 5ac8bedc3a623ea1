import { useBackToCourse } from "@/catalog/course/useBackToCourse";
import { CourseHierarchyPanel } from "@/catalog/structure/CourseHierarchyPanel";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { Breadcrumb } from "@/frame/header/Breadcrumb";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { PageTitles, stripBrandPrefix } from "@/frame/page/pageTitles";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useTranslation } from "@/frame/translations/i18n";
import { Paragraphs } from "@/resources/Paragraphs";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { setModuleFocusIntent } from "@/state/course/navigation/focusIntents";
import { chapterNumber } from "@/state/course/structure/chapterOrder";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { ChapterOverview } from "./ChapterOverview";
import styles from "./chapter.module.css";
import { useChapterStart } from "./useChapterStart";

export function ChapterPage() {
  const { t } = useTranslation("course");
  const renderTemplate = useRenderTemplate();
  const { goToCourse, backButton } = useBackToCourse();
  const { skipsOverview, startMode } = useChapterStart();
  const { context } = useCourseState().courseState;
  const { currentCourse: course, currentChapter: chapter } = context;

  const chapterId = chapter?.id;
  useLearningEventOnKey(chapterId, {
    kind: "chapter_view",
    courseId: course?.id,
    chapterId,
    itemId: chapterId,
  });

  const name = chapter?.title.trim();
  const number = chapterNumber(context.courseFullHierarchy, chapterId);
  const numbered = number === null ? name : `${t("chapterPage.number", { number })} ${name}`;
  const title = (name && numbered) || PageTitles.CHAPTER;
  const template = chapter?.data?.template;
  const trail = [
    { label: t("breadcrumb.courseListing"), to: "/" },
    { label: t("breadcrumb.courseDetails"), to: "/course", onClick: goToCourse },
    { label: name || t("breadcrumb.chapterDetails") },
  ];
  const wayUp = !isTemplateCourse(course) && {
    backButton,
    breadcrumb: <Breadcrumb items={trail} />,
  };

  return (
    <PageLayout
      title={title}
      showBottomActionsPanel={Boolean(template)}
      topbar={<PageHeader title={stripBrandPrefix(title)} showKeyboardHelp {...wayUp} />}
    >
      {template ? (
        <>
          {chapter.description && <Paragraphs texts={[chapter.description]} />}
          {renderTemplate(template)}
        </>
      ) : !course || !chapter || skipsOverview ? (
        <LoadingIndicator message={t("chapterPage.loading")} showMessage />
      ) : (
        <CourseHierarchyPanel
          course={course}
          className={styles.panes}
          onSelectModule={(kind, moduleId) => {
            setModuleFocusIntent(kind, moduleId);
            goToCourse();
          }}
        >
          <ChapterOverview
            key={chapter.id}
            courseId={course.id}
            chapter={chapter}
            onStart={startMode}
          />
        </CourseHierarchyPanel>
      )}
    </PageLayout>
  );
}
