import { type ReactNode, type SyntheticEvent, useEffect, useEffectEvent, useRef } from "react";
import { openChapterOfCourse } from "@/catalog/chapter/openChapterOfCourse";
import type { CourseRecord } from "@/data/records/course";
import { classNames } from "@/frame/styles/classNames";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import {
  clearModuleFocusIntent,
  type ModuleKind,
  readModuleFocusIntent,
  setChapterFocusIntent,
} from "@/state/course/navigation/focusIntents";
import { isTemplateCourse } from "@/state/course/templateCourse";
import styles from "./CourseHierarchyPanel.module.css";
import { CourseStructureTree } from "./CourseStructureTree";
import { useHierarchyFocusRequests } from "./HierarchyFocusRequests";
import { CONTENT_PANE_ID, keyOf, type StructureTarget, targetAround } from "./structureTarget";
import { scrollTreeTo } from "./treeFocus";
import { useCourseStructure } from "./useCourseStructure";
import { useExpansion } from "./useExpansion";
import { usePaneSwitch } from "./usePaneSwitch";

interface CourseHierarchyPanelProps {
  course: CourseRecord;
  /** For a page without the hierarchy view: a module was chosen in the tree. */
  onSelectModule?(kind: ModuleKind, moduleId: string): void;
  className?: string;
  children: ReactNode;
}

/**
 * The structure tree beside a page's own content. Within `HierarchyFocusRequests`, choosing in the
 * tree moves the focus into the hierarchy view; elsewhere it opens the chapter or module.
 */
export function CourseHierarchyPanel(props: CourseHierarchyPanelProps) {
  const { course, onSelectModule, className, children } = props;
  const { t } = useTranslation("course");
  const { context: machine, courseState } = useCourseState();
  const { modules, progress } = useCourseStructure();
  const requests = useHierarchyFocusRequests();
  const chapterId = courseState.context.currentChapter?.id;
  const { expansion, setExpansion, openPathTo } = useExpansion(course.id, modules, chapterId);
  const lastFollowed = useRef<string>(null);

  // A chapter that was reached directly has come without its course's structure.
  const lacksStructure = !isTemplateCourse(course) && !courseState.context.courseFullHierarchy;
  useEffect(() => {
    if (lacksStructure && chapterId) openChapterOfCourse(machine, course.id, chapterId);
  }, [lacksStructure, machine, course.id, chapterId]);

  function focusInView(target: StructureTarget) {
    openPathTo(target);
    requests?.requestFocus(target);
  }

  const followModuleIntent = useEffectEvent(() => {
    const intent = requests && readModuleFocusIntent();
    if (!intent) return;
    clearModuleFocusIntent();
    focusInView({ kind: intent.kind, id: intent.moduleId });
  });
  useEffect(() => {
    if (modules.length > 0) followModuleIntent();
  }, [modules]);

  usePaneSwitch({
    selectedChapter: chapterId ? { kind: "chapter", id: chapterId } : null,
    openPathTo,
    focusInView: requests ? focusInView : undefined,
  });

  function onActivate({ kind, id }: StructureTarget) {
    if (requests) {
      if (kind === "chapter") machine.send({ type: "SET_COURSE_OVERVIEW_CHAPTER", id });
      focusInView({ kind, id });
    } else if (kind === "chapter") {
      setChapterFocusIntent("sidebar", id);
      machine.send({ type: "SELECT_CHAPTER", id });
    } else {
      onSelectModule?.(kind, id);
    }
  }

  function keepTreeInStep({ target: element }: SyntheticEvent) {
    const target = element instanceof Element ? targetAround(element) : null;
    if (!target || keyOf(target) === lastFollowed.current) return;
    lastFollowed.current = keyOf(target);
    openPathTo(target);
    scrollTreeTo(target);
  }

  return (
    <div className={classNames(styles.panes, className)}>
      <CourseStructureTree
        course={course}
        modules={modules}
        progress={progress}
        selectedChapterId={chapterId}
        expansion={expansion}
        onExpansionChange={setExpansion}
        onActivate={onActivate}
        helpText={t(requests ? "structure.helpOnCoursePage" : "structure.helpOnChapterPage")}
      />
      <div
        id={CONTENT_PANE_ID}
        tabIndex={-1}
        className={styles.content}
        onFocusCapture={keepTreeInStep}
        onPointerDownCapture={keepTreeInStep}
      >
        {children}
      </div>
    </div>
  );
}
