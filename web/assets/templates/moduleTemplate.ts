import type { TemplateDocument, TemplateParagraph } from "./docxPackage.ts";

const blankFields = (prefix: string, fields: string[]) =>
  fields.map((field) => `${prefix}_${field}: `);

const subModuleSection = (module: number, subModule: number): TemplateParagraph[] => [
  { heading: 3, text: `Module ${module}, sub-module ${subModule}` },
  ...blankFields(`MODULE_${module}_SUBMODULE_${subModule}`, ["NAME", "DURATION", "OBJECTIVES"]),
];

const moduleSection = (module: number): TemplateParagraph[] => [
  { heading: 2, text: `Module ${module}` },
  ...blankFields(`MODULE_${module}`, ["NAME", "DURATION", "GOAL", "BADGE_LEVEL"]),
  ...subModuleSection(module, 1),
  ...subModuleSection(module, 2),
];

export const moduleTemplate: TemplateDocument = {
  fileName: "module_template.docx",
  title: "Tovali module template",
  paragraphs: [
    { heading: 1, text: "Tovali module template" },
    "TOVALI_TEMPLATE_VERSION: 2",
    { heading: 2, text: "How to use this template" },
    "1. Type each value after the colon on its line. Do not change the field names before the colon.",
    "2. Every module needs a name, duration, goal, badge level and at least one sub-module. Every sub-module needs a name, duration and objectives.",
    "3. Durations are whole minutes or hours, for example 30, 45 min or 1 hr 30 min. Decimals such as 1.5 hours are not accepted.",
    "4. The badge level is 1, 2 or 3.",
    "5. To add a sub-module, copy the three lines of a sub-module, paste them after the last sub-module of the same module, and change the sub-module number. For example, after MODULE_1_SUBMODULE_2_NAME comes MODULE_1_SUBMODULE_3_NAME.",
    "6. To add a module, copy a whole module section, from its Module heading to the end of its last sub-module, paste it at the end, and change the module number in every field. For example, MODULE_2_NAME becomes MODULE_3_NAME and MODULE_2_SUBMODULE_1_NAME becomes MODULE_3_SUBMODULE_1_NAME.",
    "7. Number modules 1, 2, 3 and so on without gaps, and number each module's sub-modules from 1 without gaps.",
    "8. Leave sections you do not need completely empty, or delete them. Empty sections are not imported.",
    "9. One template can hold up to 50 modules, each with up to 20 sub-modules.",
    "10. For example, a filled module could read: MODULE_1_NAME: Introduction to Sales, MODULE_1_DURATION: 30 min, MODULE_1_GOAL: Learn the basics of sales, MODULE_1_BADGE_LEVEL: 1. A filled sub-module could read: MODULE_1_SUBMODULE_1_NAME: What is Sales?, MODULE_1_SUBMODULE_1_DURATION: 10 min, MODULE_1_SUBMODULE_1_OBJECTIVES: Define sales and give one real-world example. Examples in these instructions are not imported.",
    ...moduleSection(1),
    ...moduleSection(2),
  ],
};
