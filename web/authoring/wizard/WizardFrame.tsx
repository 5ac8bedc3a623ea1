import { useEffect } from "react";
import { useLocation } from "react-router";
import { CONTENT_ID } from "@/frame/focus/pageFocus";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useCourseCreator } from "./CourseCreatorProvider";
import { ChaptersStep } from "./chapters/ChaptersStep";
import { CourseInformationStep } from "./information/CourseInformationStep";
import { ModulesStep } from "./modules/ModulesStep";
import { StepIndicator } from "./StepIndicator";
import { useWizardAddress } from "./useWizardAddress";
import styles from "./WizardFrame.module.css";
import { WizardHeader } from "./WizardHeader";
import { subViewOf, transientQueryParams, wizardStepLabels } from "./wizardView";

const STEP_SCREENS = { 1: CourseInformationStep, 2: ModulesStep, 3: ChaptersStep };

/** The page around the current step. Titles count a fourth step: the review on the overview. */
export function WizardFrame() {
  const wizard = useCourseCreator();
  const { currentStep: step, isEditMode } = wizard;
  const { pathname } = useLocation();
  const { query, changeQuery } = useWizardAddress();
  const subView = subViewOf(wizard, query);
  const title = subView ?? wizardStepLabels[step];
  const StepScreen = STEP_SCREENS[step];

  // A sequence view focuses its own heading.
  usePageHeadingFocus(subView !== "Change Sequence", `${pathname}?${query} ${step} ${title}`);

  useEffect(() => {
    document.title = `Course Creator – Step ${step} of 4: ${title}`;
    document.getElementById(CONTENT_ID)?.scrollTo(0, 0);
  }, [step, title]);

  useEffect(() => {
    const stale = transientQueryParams.filter((name) => query.has(name));
    if (isEditMode || step === 3 || stale.length === 0) return;
    changeQuery(Object.fromEntries(stale.map((name) => [name, null])), { replace: true });
  });

  return (
    <PageLayout
      title={`Course Creator - Step ${step}: ${title}`}
      topbar={<WizardHeader viewTitle={title} subView={subView} />}
    >
      <fieldset aria-label="Course Creator" className={styles.wizard}>
        {!isEditMode && !subView && <StepIndicator currentStep={step} />}
        <section aria-label={`Step ${step} content`}>
          <h2 className="sr-only">
            Course Creator - Step {step} of 4: {wizardStepLabels[step]}
          </h2>
          <StepScreen />
        </section>
      </fieldset>
    </PageLayout>
  );
}
