export type WizardStep = 1 | 2 | 3;

export const wizardStepLabels = { 1: "Course Information", 2: "Modules", 3: "Chapters" };

export function clampStep(step: number): WizardStep {
  if (!Number.isFinite(step) || step < 1.5) return 1;
  return step < 2.5 ? 2 : 3;
}

/** The parameters of the chapters step's sub-views, which mean nothing on the other steps. */
export const transientQueryParams = [
  "addQuestions",
  "addExercise",
  "changeSequence",
  "stepSequence",
  "stepsPath",
  "chapterIndex",
  "exercisesChapter",
] as const;

export const isOn = (query: URLSearchParams, flag: string) => query.get(flag) === "1";

export const idIn = (query: URLSearchParams, name: string) => query.get(name)?.trim() || undefined;

export type SubView =
  "Add Module" | "Edit Module" | "Create Chapter" | "Change Sequence" | "Add Question";

/** The view that the address opens inside the step; none for the step's main view. */
export function subViewOf(
  { currentStep, isEditMode }: { currentStep: WizardStep; isEditMode: boolean },
  query: URLSearchParams,
): SubView | undefined {
  if (isEditMode && currentStep === 2) {
    if (isOn(query, "addModule")) return "Add Module";
    if (idIn(query, "parentModuleId")) return "Edit Module";
  }
  const namesAPlace = idIn(query, "subModuleId") && !isOn(query, "singleChapter");
  if (isEditMode && currentStep === 3 && namesAPlace) return "Create Chapter";
  if (isOn(query, "changeSequence") || isOn(query, "stepSequence")) return "Change Sequence";
  return isOn(query, "addQuestions") ? "Add Question" : undefined;
}
