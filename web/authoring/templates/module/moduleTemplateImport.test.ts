import { describe, expect, it } from "vitest";
import { docxPackage } from "@/assets/templates/docxPackage";
import { moduleTemplate } from "@/assets/templates/moduleTemplate";
import { blankModule } from "@/authoring/wizard/modules/moduleValues";
import { importPosition } from "./importTarget";
import { moduleTemplateImport } from "./moduleTemplateImport";
import { parseTemplateDuration } from "./templateValues";

const V1 = "TOVALI_TEMPLATE_VERSION: 1";
const V2 = "TOVALI_TEMPLATE_VERSION: 2";

const read = (paragraphs: string[]) =>
  moduleTemplateImport(new Blob([docxPackage({ paragraphs })]));

const own = (stem: string, badge = "1") => [
  `${stem}_NAME: Sales`,
  `${stem}_DURATION: 30`,
  `${stem}_GOAL: Learn this: fast`,
  `${stem}_BADGE_LEVEL: ${badge}`,
];
const sub = (stem: string) => [
  `${stem}_NAME: Part`,
  `${stem}_DURATION: 5`,
  `${stem}_OBJECTIVES: Know`,
];
const module = (number: number) => [
  ...own(`MODULE_${number}`),
  ...sub(`MODULE_${number}_SUBMODULE_1`),
];

describe("a good template", () => {
  const sales = {
    moduleName: "Sales",
    durationMinutes: 30,
    goal: "Learn this: fast",
    badgeLevel: "LEVEL_2",
    submodules: [{ name: "Part", durationMinutes: 5, objectives: "Know" }],
  };

  it("is read whatever the order, case and indentation of its lines", async () => {
    const second = [...sub("\t module_2_submodule_1"), ...own("Module_2", "Level_2")];
    const lines = [...second, "Note: later", "MODULE_3_NAME: ", ...module(1), V2];
    expect((await read(lines)).modules).toEqual([{ ...sales, badgeLevel: "LEVEL_1" }, sales]);
  });

  it("of version 1 is read up to the first sub-module without a name", async () => {
    const lines = [V1, ...own("MODULE", "2"), ...sub("SUBMODULE_1"), ...sub("SUBMODULE_3")];
    expect(await read(lines)).toEqual({ version: 1, modules: [sales] });
  });
});

it("imports nothing from the shipped template, not even its examples", async () => {
  await expect(moduleTemplateImport(new Blob([docxPackage(moduleTemplate)]))).rejects.toThrow(
    "The template doesn't contain any modules.",
  );
});

const twentyOne = (stem: string) =>
  Array.from({ length: 21 }, (_, index) => sub(stem + (index + 1))).flat();

it.each([
  ["Invalid template. Please use the official", module(1)],
  ["TOVALI_TEMPLATE_VERSION appears 2 times.", [V2, V2]],
  ['Template version "2.0" isn\'t supported.', [`${V2}.0`]],
  ["TOVALI_TEMPLATE_VERSION is empty.", ["TOVALI_TEMPLATE_VERSION:"]],
  ["MODULE_1_NAME appears 2 times. Each field", [V2, ...module(1), ...module(1)]],
  ["A version 1 template holds only one module.", [V1, "MODULE_NAME: A", "MODULE_NAME: B"]],
  ["also contains MODULE_1_NAME, a version 2 field", [V1, ...module(1)]],
  ["also contains SUBMODULE_1_NAME, a version 1 field", [V2, ...sub("SUBMODULE_1")]],
  ["MODULE_01_NAME isn't a template field.", [V2, "MODULE_01_NAME:"]],
  ["Module 2 is missing or empty, but Module 3 is filled.", [V2, ...module(1), ...module(3)]],
  ["Module 51 is filled, but", [V2, ...module(51)]],
  ["Module 1: MODULE_1_SUBMODULE_2_NAME is filled, but", [V2, ...sub("MODULE_1_SUBMODULE_2")]],
  ["Module 1: MODULE_1_DURATION is missing.", [V2, "MODULE_1_NAME: A"]],
  ["Module 1: MODULE_1_NAME is empty.", [V2, "MODULE_1_NAME:", "MODULE_1_GOAL: A"]],
  ['MODULE_1_BADGE_LEVEL is "level 2". Allowed', [V2, ...own("MODULE_1", "level 2")]],
  ["Module 1: add at least one sub-module.", [V2, ...own("MODULE_1")]],
  ["sub-module 21 is filled, but", [V2, ...own("MODULE_1"), ...twentyOne("MODULE_1_SUBMODULE_")]],
  [
    "Module 1, sub-module 2 is missing or empty",
    [V2, ...module(1), ...sub("MODULE_1_SUBMODULE_3")],
  ],
  [
    "sub-module 2: MODULE_1_SUBMODULE_2_DURATION is missing.",
    [V2, ...module(1), "MODULE_1_SUBMODULE_2_NAME: A"],
  ],
  ["Template contains empty required module fields.", [V1, "MODULE_NAME: A"]],
  ["Invalid MODULE_BADGE_LEVEL.", [V1, ...own("MODULE", "4")]],
  ["Template must include at least one submodule.", [V1, ...own("MODULE")]],
  ["empty fields for SUBMODULE_1.", [V1, ...own("MODULE"), "SUBMODULE_1_NAME: A"]],
  ["SUBMODULE_21_NAME is filled, but", [V1, ...own("MODULE"), ...twentyOne("SUBMODULE_")]],
])("reports: %s", async (problem, lines) => {
  await expect(read(lines)).rejects.toThrow(problem);
});

it.each([
  ["2 HOURS", 120],
  ["1 hour and 30 minutes", 90],
  ["1hr30min", 90],
  ["1 hr, 30 min", 90],
  ["1.5 hours", "Decimals aren't supported"],
  ["1h", "isn't a duration"],
  ["1 hour 30", "isn't a duration"],
  ["and", "isn't a duration"],
  ["0 min", "must be more than 0 minutes"],
])("the duration %s gives %s", (text, result) => {
  const parse = () => parseTemplateDuration(text, "FIELD");
  if (typeof result === "number") expect(parse()).toBe(result);
  else expect(parse).toThrow(result);
});

it("never overwrites a module that was filled in, removed or saved during the import", () => {
  const blank = blankModule();
  const ids = new Set([blank.id]);
  const positionWith = (changes: object) =>
    importPosition(
      { kind: "fill", moduleId: blank.id, moduleNumber: 1 },
      { modules: [blank], savedIds: new Set(), leavingIds: new Set(), ...changes },
    );
  expect(positionWith({})).toBe(0);
  expect(positionWith({ modules: [{ ...blank, name: "Typed" }] })).toBe(1);
  expect(positionWith({ modules: [blank, blankModule()] })).toBe(2);
  expect(() => positionWith({ leavingIds: ids })).toThrow("was removed");
  expect(() => positionWith({ savedIds: ids })).toThrow("already saved");
});
