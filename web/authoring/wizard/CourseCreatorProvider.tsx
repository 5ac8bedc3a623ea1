import { createContext, type ReactNode, useContext, useMemo, useState } from "react";
import type { ChaptersDraft } from "./chapters/chaptersDraft";
import type { ModuleFormValue } from "./modules/moduleValues";
import type { WizardCourseData } from "./wizardCourseData";
import { clampStep, type WizardStep } from "./wizardView";

interface WizardState {
  currentStep: WizardStep;
  /** Null until the first step has created the course. */
  courseId: string | null;
  /** The modules as last loaded or saved. */
  modules: ModuleFormValue[];
  isEditMode: boolean;
  courseData: WizardCourseData | null;
  isLoadingCourse: boolean;
  /** Raised to ask for a fresh load. */
  courseDataVersion: number;
  /** The unsaved chapters of a new course, kept while the creator is on another step. */
  step3Draft: ChaptersDraft | null;
}

function operationsOn(setState: (next: (state: WizardState) => WizardState) => void) {
  const update = (change: (state: WizardState) => Partial<WizardState>) =>
    setState((state) => ({ ...state, ...change(state) }));
  const setter =
    <Field extends keyof WizardState>(field: Field) =>
    (value: WizardState[Field]) =>
      update(() => ({ [field]: value }));
  const stepBy = (distance: number) => () =>
    update(({ currentStep }) => ({ currentStep: clampStep(currentStep + distance) }));
  return {
    setCurrentStep: setter("currentStep"),
    setCourseId: setter("courseId"),
    setModules: setter("modules"),
    setCourseData: setter("courseData"),
    setIsLoadingCourse: setter("isLoadingCourse"),
    setStep3Draft: setter("step3Draft"),
    goToNextStep: stepBy(1),
    goToPreviousStep: stepBy(-1),
    bumpCourseDataVersion: () =>
      update(({ courseDataVersion }) => ({ courseDataVersion: courseDataVersion + 1 })),
  };
}

const CourseCreatorContext = createContext<(WizardState & ReturnType<typeof operationsOn>) | null>(
  null,
);

interface CourseCreatorProviderProps {
  initialStep?: number;
  initialIsEditMode?: boolean;
  initialCourseId?: string | null;
  children: ReactNode;
}

/** What the wizard's steps share. It lasts as long as the wizard stays open. */
export function CourseCreatorProvider(props: CourseCreatorProviderProps) {
  const { initialStep = 1, initialIsEditMode = false, initialCourseId = null, children } = props;
  const [state, setState] = useState<WizardState>({
    currentStep: clampStep(initialStep),
    courseId: initialCourseId,
    modules: [],
    isEditMode: initialIsEditMode,
    courseData: null,
    isLoadingCourse: initialIsEditMode && initialCourseId !== null,
    courseDataVersion: 0,
    step3Draft: null,
  });
  const [operations] = useState(() => operationsOn(setState));
  const value = useMemo(() => ({ ...state, ...operations }), [state, operations]);
  return <CourseCreatorContext value={value}>{children}</CourseCreatorContext>;
}

export function useCourseCreator() {
  const wizard = useContext(CourseCreatorContext);
  if (!wizard) throw new Error("useCourseCreator must be used within CourseCreatorProvider");
  return wizard;
}
