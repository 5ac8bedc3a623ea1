import type { ModuleBadge } from "@/authoring/wizard/modules/moduleValues";

export const MAX_MODULES = 50;
export const MAX_SUB_MODULES = 20;

export interface ImportedSubModule {
  name: string;
  durationMinutes: number;
  objectives: string;
}

export interface ImportedModule {
  moduleName: string;
  durationMinutes: number;
  goal: string;
  badgeLevel: ModuleBadge;
  submodules: ImportedSubModule[];
}

export interface ModuleTemplateResult {
  version: 1 | 2;
  modules: ImportedModule[];
}
