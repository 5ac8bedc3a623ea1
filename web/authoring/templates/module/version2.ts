import type { TemplateField } from "@/authoring/templates/templateFields";
import {
  type ImportedModule,
  type ImportedSubModule,
  MAX_MODULES,
  MAX_SUB_MODULES,
} from "./importedModule";
import { ALLOWED_BADGES, parseBadgeLevel, parseTemplateDuration } from "./templateValues";

/** The lines of one module or sub-module by field (NAME, DURATION...), in document order. */
type Section = Map<string, string>;

interface ModuleSections {
  own: Section;
  subModules: Map<number, Section>;
}

const MODULE_FIELD = /^MODULE_([1-9]\d*)_(NAME|DURATION|GOAL|BADGE_LEVEL)$/;
const SUB_MODULE_FIELD = /^MODULE_([1-9]\d*)_SUBMODULE_([1-9]\d*)_(NAME|DURATION|OBJECTIVES)$/;

const firstFilledField = (section: Section) => [...section].find(([, value]) => value)?.[0];

function entryOf<Value>(entries: Map<number, Value>, digits: string, blank: Value): Value {
  const entry = entries.get(Number(digits)) ?? blank;
  entries.set(Number(digits), entry);
  return entry;
}

function groupByModule(fields: TemplateField[]) {
  const modules = new Map<number, ModuleSections>();
  const moduleAt = (digits: string) =>
    entryOf(modules, digits, { own: new Map(), subModules: new Map() });
  for (const { name, value } of fields.filter((field) => field.name.startsWith("MODULE_"))) {
    const [, module, ownField] = MODULE_FIELD.exec(name) ?? [];
    const [, parent, subModule, field] = SUB_MODULE_FIELD.exec(name) ?? [];
    if (module && ownField) {
      moduleAt(module).own.set(ownField, value);
    } else if (parent && subModule && field) {
      entryOf(moduleAt(parent).subModules, subModule, new Map()).set(field, value);
    } else {
      throw new Error(
        `${name} isn't a template field. Check its spelling and numbering, for example MODULE_1_NAME or MODULE_1_SUBMODULE_1_NAME.`,
      );
    }
  }
  return modules;
}

interface NumberingRule {
  limit: number;
  none: string;
  tooMany: (highest: number) => string;
  gap: (missing: number, highest: number) => string;
}

/** The filled sections in number order, which must be 1, 2, 3 and so on up to the limit. */
function inNumberOrder<Value>(filled: [number, Value][], rule: NumberingRule): Value[] {
  const sorted = filled.toSorted(([left], [right]) => left - right);
  const highest = sorted.at(-1)?.[0];
  if (highest === undefined) throw new Error(rule.none);
  if (highest > rule.limit) throw new Error(rule.tooMany(highest));
  const gap = sorted.findIndex(([number], index) => number !== index + 1);
  if (gap >= 0) throw new Error(rule.gap(gap + 1, highest));
  return sorted.map(([, value]) => value);
}

function requireTemplateField(section: Section, field: string, label: string): string {
  const value = section.get(field);
  if (!value) throw new Error(`${label}_${field} is ${value === "" ? "empty" : "missing"}.`);
  return value;
}

function parseSubModule(section: Section, module: number, number: number): ImportedSubModule {
  const prefix = `Module ${module}, sub-module ${number}: `;
  const stem = `MODULE_${module}_SUBMODULE_${number}`;
  const name = requireTemplateField(section, "NAME", prefix + stem);
  const duration = requireTemplateField(section, "DURATION", prefix + stem);
  const objectives = requireTemplateField(section, "OBJECTIVES", prefix + stem);
  const durationMinutes = parseTemplateDuration(duration, `${stem}_DURATION`, prefix);
  return { name, durationMinutes, objectives };
}

const filledSubModules = ({ subModules }: ModuleSections) =>
  [...subModules].filter(([, section]) => firstFilledField(section));

function parseSubModules(sections: ModuleSections, module: number): ImportedSubModule[] {
  const first = `MODULE_${module}_SUBMODULE_1`;
  return inNumberOrder(filledSubModules(sections), {
    limit: MAX_SUB_MODULES,
    none: `Module ${module}: add at least one sub-module. Fill in ${first}_NAME, ${first}_DURATION and ${first}_OBJECTIVES.`,
    tooMany: (highest) =>
      `Module ${module}: sub-module ${highest} is filled, but a module can have up to ${MAX_SUB_MODULES} sub-modules.`,
    gap: (missing, highest) =>
      `Module ${module}, sub-module ${missing} is missing or empty, but sub-module ${highest} is filled. Number each module's sub-modules 1, 2, 3 and so on without gaps.`,
  }).map((section, index) => parseSubModule(section, module, index + 1));
}

function parseVersion2Module(sections: ModuleSections, number: number): ImportedModule {
  const prefix = `Module ${number}: `;
  const stem = `MODULE_${number}`;
  const [orphan] = firstFilledField(sections.own) ? [] : filledSubModules(sections);
  if (orphan) {
    throw new Error(
      `${prefix}${stem}_SUBMODULE_${orphan[0]}_${firstFilledField(orphan[1])} is filled, but the module's own fields, such as ${stem}_NAME, are empty. Fill in the module or remove its sub-modules.`,
    );
  }
  const required = (field: string) => requireTemplateField(sections.own, field, prefix + stem);
  const moduleName = required("NAME");
  const duration = required("DURATION");
  const goal = required("GOAL");
  const badge = required("BADGE_LEVEL");
  const badgeLevel = parseBadgeLevel(badge);
  if (!badgeLevel) throw new Error(`${prefix}${stem}_BADGE_LEVEL is "${badge}". ${ALLOWED_BADGES}`);
  const durationMinutes = parseTemplateDuration(duration, `${stem}_DURATION`, prefix);
  const submodules = parseSubModules(sections, number);
  return { moduleName, durationMinutes, goal, badgeLevel, submodules };
}

/** The current template: numbered modules, each with numbered sub-modules. */
export function parseVersion2Template(fields: TemplateField[]): ImportedModule[] {
  const filled = [...groupByModule(fields)].filter(
    ([, sections]) => firstFilledField(sections.own) || filledSubModules(sections).length > 0,
  );
  return inNumberOrder(filled, {
    limit: MAX_MODULES,
    none: "The template doesn't contain any modules. Fill in MODULE_1_NAME and the other fields of at least one module.",
    tooMany: (highest) =>
      `Module ${highest} is filled, but a template can hold up to ${MAX_MODULES} modules.`,
    gap: (missing, highest) =>
      `Module ${missing} is missing or empty, but Module ${highest} is filled. Number modules 1, 2, 3 and so on without gaps.`,
  }).map((sections, index) => parseVersion2Module(sections, index + 1));
}
