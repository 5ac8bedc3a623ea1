import { useState } from "react";
import { useNavigate } from "react-router";
import { deleteModule } from "@/authoring/api/courseApi";
import { neighbourId } from "@/authoring/forms/removalFocus";
import { useSaving } from "@/authoring/forms/useSaving";
import { courseOverviewPath } from "@/authoring/paths";
import { countOf } from "@/authoring/plural";
import { useCourseCreator } from "@/authoring/wizard/CourseCreatorProvider";
import { messageOf } from "@/data/errors/errorMessages";
import { announce } from "@/frame/announcer/announce";
import { type ModuleStepContext, savedStructureOf } from "./moduleSituation";
import { canHaveSubModules, cannotSaveSubModulesWithChapters } from "./moduleStructure";
import type { ModuleFormValue } from "./moduleValues";
import { saveModules } from "./saveModules";

function describeFailure(error: unknown) {
  console.error("Failed to save modules:", error);
  return messageOf(error, "Failed to save modules. Please try again.");
}

/** What the modules step writes to the server, and where it goes afterwards. */
export function useModulesSave(context: ModuleStepContext) {
  const { courseId, isEditMode, courseData, parentModuleId } = context;
  const wizard = useCourseCreator();
  const navigate = useNavigate();
  const saving = useSaving();
  const [sentIds] = useState(() => new Set<string>());

  const mixesWithChapters = ({ id, subModules }: ModuleFormValue) =>
    subModules.length > 0 && !canHaveSubModules(savedStructureOf(context, id));

  function save(form: ModuleFormValue[]) {
    if (!courseId) return saving.report("error", "Please complete Step 1 first");
    if (form.some(mixesWithChapters)) return saving.fail(cannotSaveSubModulesWithChapters);
    saving.run(async () => {
      announce(`Saving ${countOf(form.length, "module")}...`);
      const { modules, message } = await saveModules(form, { ...context, courseId, sentIds });
      wizard.setModules(modules);
      announce(message);
      if (!isEditMode) return wizard.goToNextStep();
      wizard.bumpCourseDataVersion();
      await navigate(courseOverviewPath(courseId));
    }, describeFailure);
  }

  async function deleteEditedModule() {
    if (!courseId || !parentModuleId) return;
    const id = neighbourId(courseData?.course.moduleIds ?? [], parentModuleId);
    await deleteModule(courseId, parentModuleId);
    announce("Module removed");
    const state = id && { creatorTreeFocus: { kind: "module", id } };
    await navigate(courseOverviewPath(courseId), { state });
  }

  const removeEditedModule = () =>
    saving.run(deleteEditedModule, (error) => messageOf(error, "Failed to remove module"));

  return { ...saving, save, removeEditedModule };
}
