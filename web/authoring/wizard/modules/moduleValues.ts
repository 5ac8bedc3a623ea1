import type { WizardCourseData, WizardModule } from "@/authoring/wizard/wizardCourseData";
import { newUuid } from "@/data/ids/newUuid";
import { toDurationFieldValue } from "./durations";

export const moduleBadgeLevels = ["LEVEL_1", "LEVEL_2", "LEVEL_3"] as const;
export type ModuleBadge = (typeof moduleBadgeLevels)[number];
export const DEFAULT_BADGE: ModuleBadge = "LEVEL_1";

export interface SubModuleFormValue {
  id: string;
  name: string;
  /** The digits of whole minutes; empty while not entered. */
  duration: string;
  learningObjectives: string;
}

export interface ModuleFormValue {
  id: string;
  name: string;
  duration: string;
  goal: string;
  /** A `ModuleBadge`, or whatever text the server holds for a loaded module. */
  badge: string;
  subModules: SubModuleFormValue[];
}

export interface ModulesForm {
  modules: ModuleFormValue[];
}

export function blankModule(): ModuleFormValue {
  return { id: newUuid(), name: "", duration: "", goal: "", badge: DEFAULT_BADGE, subModules: [] };
}

export function blankSubModule(): SubModuleFormValue {
  return { id: newUuid(), name: "", duration: "", learningObjectives: "" };
}

const sharedFields = ({ id, title, data }: WizardModule) => ({
  id,
  name: title,
  duration: toDurationFieldValue(data.duration),
});

function toSubModule(record: WizardModule): SubModuleFormValue {
  const [objective] = [record.data.learningObjective ?? record.data.learningObjectives].flat();
  return { ...sharedFields(record), learningObjectives: String(objective ?? "") };
}

/** The course's top-level modules in order, or just `parentModuleId` when it is one of them. */
export function toModuleFormValues(
  loaded: WizardCourseData | null,
  parentModuleId?: string,
): ModuleFormValue[] {
  if (!loaded) return [];
  const records = new Map(loaded.modules.map((record) => [record.id, record]));
  const recordsOf = (ids: string[] = []) => ids.flatMap((id) => records.get(id) ?? []);
  const { moduleIds } = loaded.course;
  const ids = parentModuleId && moduleIds.includes(parentModuleId) ? [parentModuleId] : moduleIds;
  return recordsOf(ids).map((record) => ({
    ...sharedFields(record),
    goal: record.data.goal ?? record.description ?? "",
    badge: record.data.badge ?? DEFAULT_BADGE,
    subModules: recordsOf(record.submoduleIds).map(toSubModule),
  }));
}
