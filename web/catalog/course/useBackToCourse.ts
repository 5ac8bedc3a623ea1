import { useNavigate } from "react-router";
import { readSearchOrigin } from "@/catalog/search/searchMemory";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isTemplateCourse } from "@/state/course/templateCourse";

/**
 * The way up from a module or chapter page, also on Alt+B: to the course, or to the search that
 * led here. A template course answers Alt+B itself.
 */
export function useBackToCourse() {
  const { t } = useTranslation("course");
  const navigate = useNavigate();
  const { context: machine, courseState } = useCourseState();
  const course = courseState.context.currentCourse;

  function goToCourse() {
    if (course) machine.send({ type: "SELECT_COURSE", id: course.id });
    void navigate("/course");
  }

  function goBack() {
    if (readSearchOrigin() === "chapter") void navigate("/");
    else goToCourse();
  }

  useBackShortcut(goBack, { enabled: !isTemplateCourse(course), pausedByDialog: true });

  const label = t("backToCourse");
  return { goToCourse, backButton: { label, onClick: goBack, ...backShortcutProps(label) } };
}
