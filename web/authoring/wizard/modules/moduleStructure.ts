/** What a saved module holds: sub-modules or chapters, never both. */
export type ModuleStructure = "submodules" | "chapters" | "empty";

export const cannotSaveSubModulesWithChapters =
  "This module already contains chapters. Remove sub-modules before saving.";

function moduleStructureOf(subModules = 0, chapters = 0): ModuleStructure {
  if (subModules > 0) return "submodules";
  return chapters > 0 ? "chapters" : "empty";
}

export const moduleRecordStructure = (record: { submoduleIds?: string[]; chapterIds?: string[] }) =>
  moduleStructureOf(record.submoduleIds?.length, record.chapterIds?.length);

export const moduleTreeStructure = (module: { subModules: unknown[]; chapters?: unknown[] }) =>
  moduleStructureOf(module.subModules.length, module.chapters?.length);

export const canAddDirectChapter = (structure: ModuleStructure) => structure !== "submodules";

export const canHaveSubModules = (structure: ModuleStructure) => structure !== "chapters";

export const moduleEditLabel = (structure: ModuleStructure) =>
  structure === "chapters" ? "Edit Module" : "Edit Module & Sub Module";

/** A to Z, then AA, AB and so on. */
export function subModuleLetter(index: number): string {
  const earlier = index >= 26 ? subModuleLetter(Math.floor(index / 26) - 1) : "";
  return earlier + String.fromCharCode("A".charCodeAt(0) + (index % 26));
}
