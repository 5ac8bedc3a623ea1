import { useNavigate } from "react-router";
import { backToCourseManagement, courseOverviewPath } from "@/authoring/paths";
import { useCourseCreator } from "./CourseCreatorProvider";
import { useWizardAddress } from "./useWizardAddress";
import type { SubView } from "./wizardView";

/** The header's way back from the current view; a sequence view has its own. */
export function useWizardBack(subView?: SubView) {
  const { currentStep, isEditMode, courseId, goToPreviousStep } = useCourseCreator();
  const { state, closeQuestionsEditor } = useWizardAddress();
  const navigate = useNavigate();
  const to = (path: string, label: string) => ({ label, onClick: () => void navigate(path) });

  if (subView === "Change Sequence") return undefined;
  if (subView === "Add Question") {
    return { label: "Back to chapter", onClick: () => closeQuestionsEditor(true) };
  }
  if (isEditMode && currentStep === 3 && state.returnTo) {
    return to(state.returnTo, state.returnTo.includes("/chapter/") ? "Back to chapter" : "Go back");
  }
  if (isEditMode && courseId) return to(courseOverviewPath(courseId), "Back to course overview");
  if (currentStep === 1) return to(backToCourseManagement.path, backToCourseManagement.label);
  return { label: `Back to step ${currentStep - 1}`, onClick: goToPreviousStep };
}
