import {
  type ReadTemplateField,
  type TemplateField,
  templateFieldReader,
} from "@/authoring/templates/templateFields";
import { type ImportedModule, type ImportedSubModule, MAX_SUB_MODULES } from "./importedModule";
import { ALLOWED_BADGES, parseBadgeLevel, parseTemplateDuration } from "./templateValues";

export const version1ModuleFields = [
  "MODULE_NAME",
  "MODULE_DURATION",
  "MODULE_GOAL",
  "MODULE_BADGE_LEVEL",
];

function readSubModules(read: ReadTemplateField): ImportedSubModule[] {
  const subModules: ImportedSubModule[] = [];
  for (let number = 1; read(`SUBMODULE_${number}_NAME`); number++) {
    const section = `SUBMODULE_${number}`;
    if (number > MAX_SUB_MODULES) {
      throw new Error(
        `${section}_NAME is filled, but a module can have up to ${MAX_SUB_MODULES} sub-modules.`,
      );
    }
    const duration = read(`${section}_DURATION`);
    const objectives = read(`${section}_OBJECTIVES`);
    if (!duration || !objectives) throw new Error(`Template contains empty fields for ${section}.`);
    subModules.push({
      name: read(`${section}_NAME`),
      durationMinutes: parseTemplateDuration(duration, `${section}_DURATION`),
      objectives,
    });
  }
  if (subModules.length === 0) throw new Error("Template must include at least one submodule.");
  return subModules;
}

/** The older template: one module, whose fields carry no number. */
export function parseVersion1Template(fields: TemplateField[]): ImportedModule {
  const read = templateFieldReader(fields);
  if (!version1ModuleFields.every(read)) {
    throw new Error("Template contains empty required module fields.");
  }
  const badgeLevel = parseBadgeLevel(read("MODULE_BADGE_LEVEL"));
  if (!badgeLevel) throw new Error(`Invalid MODULE_BADGE_LEVEL. ${ALLOWED_BADGES}`);
  return {
    moduleName: read("MODULE_NAME"),
    durationMinutes: parseTemplateDuration(read("MODULE_DURATION"), "MODULE_DURATION"),
    goal: read("MODULE_GOAL"),
    badgeLevel,
    submodules: readSubModules(read),
  };
}
