import { countOf } from "@/authoring/plural";
import { DEFAULT_BADGE, type ModuleFormValue } from "@/authoring/wizard/modules/moduleValues";
import { newUuid } from "@/data/ids/newUuid";
import type { ImportedModule } from "./importedModule";

/** Where the first imported module goes: into the last, untouched module, or after it. */
export type TemplateImportTarget =
  | { kind: "fill"; moduleId: string; moduleNumber: number }
  | { kind: "append"; moduleNumber: number };

function moduleHasContent({ name, duration, goal, badge, subModules }: ModuleFormValue) {
  const hasText = [name, duration, goal].some((text) => text.trim());
  return hasText || (badge !== "" && badge !== DEFAULT_BADGE) || subModules.length > 0;
}

export function chooseTemplateImportTarget(
  modules: ModuleFormValue[],
  savedIds: ReadonlySet<string>,
): TemplateImportTarget {
  const last = modules.at(-1);
  return last && !savedIds.has(last.id) && !moduleHasContent(last)
    ? { kind: "fill", moduleId: last.id, moduleNumber: modules.length }
    : { kind: "append", moduleNumber: modules.length + 1 };
}

export function templateImportHint({ kind, moduleNumber }: TemplateImportTarget): string {
  if (kind === "fill") {
    return `Fills Module ${moduleNumber} with the template's first module and adds any others after it.`;
  }
  return moduleNumber > 1
    ? `Adds the template's modules after Module ${moduleNumber - 1}.`
    : "Adds the template's modules.";
}

export function importedModulesToForm(modules: ImportedModule[]): ModuleFormValue[] {
  return modules.map((module) => ({
    id: newUuid(),
    name: module.moduleName,
    duration: String(module.durationMinutes),
    goal: module.goal,
    badge: module.badgeLevel,
    subModules: module.submodules.map((subModule) => ({
      id: newUuid(),
      name: subModule.name,
      duration: String(subModule.durationMinutes),
      learningObjectives: subModule.objectives,
    })),
  }));
}

export interface ModuleListState {
  modules: ModuleFormValue[];
  savedIds: ReadonlySet<string>;
  leavingIds: ReadonlySet<string>;
}

/**
 * The position of the first imported module. The target is tested again, because the creator may
 * have removed, filled in or saved it while the file was being chosen and read.
 */
export function importPosition(target: TemplateImportTarget, list: ModuleListState): number {
  const { modules, savedIds, leavingIds } = list;
  if (target.kind === "append") return modules.length;
  if (leavingIds.has(target.moduleId) || !modules.some(({ id }) => id === target.moduleId)) {
    throw new Error(
      "The module chosen for this template was removed, so the template was not imported.",
    );
  }
  if (savedIds.has(target.moduleId)) {
    throw new Error(
      "This module is already saved, so the template was not imported. Add a new module to import a template.",
    );
  }
  const now = chooseTemplateImportTarget(modules, savedIds);
  const stillFree = now.kind === "fill" && now.moduleId === target.moduleId;
  return stillFree ? modules.length - 1 : modules.length;
}

export function templateImportSummary(imported: ModuleFormValue[], position: number): string {
  const subModules = imported.flatMap((module) => module.subModules).length;
  const place =
    imported.length > 1
      ? `Modules ${position + 1} to ${position + imported.length}`
      : `Module ${position + 1}`;
  return `Imported ${countOf(imported.length, "module")} with ${countOf(subModules, "sub-module")} as ${place}.`;
}
