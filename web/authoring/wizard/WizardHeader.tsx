import { isModalDialogOpen } from "@/frame/dialog/isModalDialogOpen";
import { PageHeader } from "@/frame/header/PageHeader";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { useCourseCreator } from "./CourseCreatorProvider";
import { useWizardBack } from "./useWizardBack";
import type { SubView } from "./wizardView";

export function WizardHeader({ viewTitle, subView }: { viewTitle: string; subView?: SubView }) {
  const { isEditMode, courseData } = useCourseCreator();
  const back = useWizardBack(subView);
  useBackShortcut(() => isModalDialogOpen() || back?.onClick(), {
    enabled: back !== undefined,
    allowInEditable: false,
  });

  const courseTitle = courseData?.course.title.trim();
  const [heading, badge] =
    isEditMode && !subView ? [courseTitle || viewTitle, viewTitle] : [viewTitle, courseTitle];
  return (
    <PageHeader
      title={heading}
      screenReaderPrefix={isEditMode ? "Edit course" : "Create course"}
      badge={badge ? { label: badge, variant: "info" } : undefined}
      backButton={back && { ...back, ...backShortcutProps(back.label) }}
    />
  );
}
