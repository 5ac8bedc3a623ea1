import { useState } from "react";
import { useNavigate } from "react-router";
import { isPreviewActive } from "@/data/preview/previewFlag";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { PageTitles } from "@/frame/page/pageTitles";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { readModuleFocusIntent } from "@/state/course/navigation/focusIntents";
import { useUser } from "@/state/user/UserProvider";
import { CourseOverview } from "./CourseOverview";

export function CoursePage() {
  const { t } = useTranslation("course");
  const navigate = useNavigate();
  const renderTemplate = useRenderTemplate();
  const { courseState } = useCourseState();
  const { userState } = useUser();
  const [opensAtModule] = useState(() => readModuleFocusIntent() !== null);

  const course = courseState.context.currentCourse;
  const template = course?.data?.template;
  const title = course?.title.trim() ?? "";
  const isEnrolled = isPreviewActive(course?.id) || !userState.matches("enrolling");
  const isShown = course !== null && isEnrolled && courseState.matches("courseSelected");

  const goBack = () => void navigate("/");
  useBackShortcut(goBack, { enabled: !template, pausedByDialog: true });
  usePageHeadingFocus(isShown && (Boolean(template) || !opensAtModule), course?.id);

  const backLabel = t("backToDashboard");
  const titleParts = template ? [title || PageTitles.COURSE] : [PageTitles.COURSE, title];
  return (
    <PageLayout
      title={titleParts.filter(Boolean).join(" — ")}
      showBottomActionsPanel={Boolean(template)}
      topbar={
        <PageHeader
          title={title}
          screenReaderPrefix={t("screenReaderPrefix")}
          showKeyboardHelp
          backButton={
            template
              ? undefined
              : { label: backLabel, onClick: goBack, ...backShortcutProps(backLabel) }
          }
        />
      }
    >
      {!isShown ? (
        <LoadingIndicator message={t("loading")} showMessage={isEnrolled} />
      ) : template ? (
        <>
          <h2 className="sr-only">{t("modulesHeading")}</h2>
          {renderTemplate(template)}
        </>
      ) : (
        <CourseOverview key={course.id} course={course} />
      )}
    </PageLayout>
  );
}
