import { useEffect } from "react";
import { useHierarchyFocusRequests } from "@/catalog/structure/HierarchyFocusRequests";
import { findBlockFocusTarget, HIERARCHY_VIEW_ID } from "@/catalog/structure/structureTarget";
import { scrollBehavior } from "@/catalog/structure/treeFocus";
import { useCourseStructure } from "@/catalog/structure/useCourseStructure";
import { whenDrawn } from "@/catalog/structure/whenDrawn";
import { Alert } from "@/frame/controls/Alert";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusNow } from "@/frame/focus/moveFocus";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { recordChapterStart } from "@/state/course/navigation/chapterStart";
import { useUser } from "@/state/user/UserProvider";
import styles from "./hierarchy.module.css";
import { ModuleBlock } from "./ModuleBlock";

const MAX_FRAMES = 96;

function usePerformFocusRequests() {
  const requests = useHierarchyFocusRequests();
  useEffect(() => {
    if (!requests?.pending) return;
    const { pending, clearPending } = requests;
    const focus = (element: HTMLElement) => {
      focusNow(element);
      element.scrollIntoView({ block: "center", behavior: scrollBehavior() });
      clearPending();
    };
    // After the paint, so that this move follows the one that the layout makes on a new page.
    let cancel = afterPaint(() => {
      cancel = whenDrawn(() => findBlockFocusTarget(pending), MAX_FRAMES, focus, clearPending);
    });
    return () => cancel();
  }, [requests]);
}

/** The body of a course page: every module and chapter, written out with its status. */
export function CourseHierarchyView() {
  const { t } = useTranslation("course");
  const { context: machine, courseState } = useCourseState();
  const { context: userMachine } = useUser();
  const { modules, progress } = useCourseStructure();
  const { error, currentCourse, currentChapter, courseFullHierarchy } = courseState.context;
  usePerformFocusRequests();

  function openChapter(chapterId: string) {
    recordChapterStart(userMachine, { courseId: currentCourse?.id ?? "", chapterId });
    machine.send({ type: "SELECT_CHAPTER", id: chapterId });
  }

  if (error) return <Alert>{t("error", { error })}</Alert>;
  if (!courseFullHierarchy) return <LoadingIndicator message={t("loadingDetails")} showMessage />;
  if (modules.length === 0) return <p>{t("noData")}</p>;

  return (
    <section
      id={HIERARCHY_VIEW_ID}
      aria-label={t("modulesHeading")}
      tabIndex={-1}
      className={styles.view}
    >
      <h2>{t("modulesHeading")}</h2>
      {modules.map((module, index) => (
        <ModuleBlock
          key={module.id}
          module={module}
          positions={[index + 1]}
          progress={progress}
          currentChapterId={currentChapter?.id}
          onOpenChapter={openChapter}
        />
      ))}
    </section>
  );
}
