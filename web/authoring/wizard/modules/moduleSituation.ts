import { countOf } from "@/authoring/plural";
import type { WizardCourseData } from "@/authoring/wizard/wizardCourseData";
import { canHaveSubModules, moduleEditLabel, moduleRecordStructure } from "./moduleStructure";
import { type ModuleFormValue, toModuleFormValues } from "./moduleValues";

export type ModuleSituation = "create" | "fullEdit" | "addModules" | "singleModule";

/** What the modules step knows of the wizard and of its address. */
export interface ModuleStepContext {
  courseId: string | null;
  isEditMode: boolean;
  isLoadingCourse: boolean;
  courseData: WizardCourseData | null;
  /** The wizard's list: the modules as last loaded or saved. */
  modules: ModuleFormValue[];
  addModule: boolean;
  parentModuleId?: string;
}

export function moduleSituationOf(context: ModuleStepContext): ModuleSituation {
  const { isEditMode, addModule, parentModuleId = "", courseData } = context;
  if (!isEditMode) return "create";
  if (addModule) return "addModules";
  return courseData?.course.moduleIds.includes(parentModuleId) ? "singleModule" : "fullEdit";
}

export const withSubModuleIds = (modules: ModuleFormValue[]) =>
  modules.flatMap(({ id, subModules }) => [id, ...subModules.map((subModule) => subModule.id)]);

/** The modules and sub-modules that exist on the server. */
export function savedModuleIds({ courseData, modules }: ModuleStepContext): ReadonlySet<string> {
  const loaded = courseData?.modules.map(({ id }) => id) ?? [];
  return new Set([...loaded, ...withSubModuleIds(modules)]);
}

export function savedStructureOf({ courseData }: ModuleStepContext, moduleId?: string) {
  return moduleRecordStructure(courseData?.modules.find(({ id }) => id === moduleId) ?? {});
}

export function moduleStepTexts(context: ModuleStepContext) {
  const situation = moduleSituationOf(context);
  if (situation === "create") {
    return {
      title: "Module & Sub Module",
      description: "Organize your course into logical modules and sub-modules",
    };
  }
  if (situation !== "singleModule") {
    return {
      title: "Edit Module & Sub Module",
      description: "Update your course modules and sub-modules",
    };
  }
  const structure = savedStructureOf(context, context.parentModuleId);
  return {
    title: moduleEditLabel(structure),
    description: canHaveSubModules(structure)
      ? "Update this module and its sub-modules"
      : "Update this module. This module contains chapters, so sub-modules cannot be added.",
  };
}

/** What the form is loaded with. A source is applied once for each key. */
export interface ModuleFormSource {
  key: string;
  /** Absent when the blank form stays, with whatever was typed while the course was loading. */
  modules?: ModuleFormValue[];
  announcement: string;
}

export function chooseModuleFormSource(context: ModuleStepContext): ModuleFormSource | undefined {
  const { courseId, isEditMode, courseData, parentModuleId, modules: listed } = context;
  if (context.isLoadingCourse) return undefined;
  if (moduleSituationOf(context) === "addModules") {
    return {
      key: `add:${courseId ?? "unknown"}`,
      announcement: "Add module mode: starting with a blank module form",
    };
  }
  const source = (key: string, modules: ModuleFormValue[], verb: string) =>
    modules.length > 0
      ? { key, modules, announcement: `${countOf(modules.length, "module")} ${verb}` }
      : undefined;
  const loadedIds = courseData?.course.moduleIds.join("|");
  if (isEditMode) {
    const key = `edit:${courseId ?? "unknown"}:${parentModuleId ?? "all"}:${loadedIds}`;
    return source(key, toModuleFormValues(courseData, parentModuleId), "loaded for editing");
  }
  const listedIds = listed.map(({ id }) => id).join("|");
  return (
    source(`create-restore:${courseId ?? "new"}:${listedIds}`, listed, "restored") ??
    source(`create-loaded:${loadedIds}`, toModuleFormValues(courseData), "loaded")
  );
}
