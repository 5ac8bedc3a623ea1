import type { TemplateDocument } from "./docxPackage.ts";
import { exerciseInstructions } from "./exerciseInstructions.ts";

type Fields = Record<string, string | number>;

interface Sample {
  label: string;
  /** Fields, and plain lines between them. */
  parts: (Fields | string)[];
}

const common = (KIND: string, QUESTION: string, SCORE: number, DESCRIPTION = "", NOTES = "") => ({
  KIND,
  QUESTION,
  SCORE,
  DESCRIPTION,
  NOTES,
});

const numbered = (stem: string, texts: string[]): Fields =>
  Object.fromEntries(texts.map((text, index) => [`${stem}_${index + 1}`, text]));

const step = (number: number, fields: Fields): Fields =>
  Object.fromEntries(
    Object.entries(fields).map(([name, text]) => [`STEP_${number}_${name}`, text]),
  );

const SAMPLES: Sample[] = [
  {
    label: "Conceptual MCQ",
    parts: [
      common(
        "conceptual",
        "e.g. What is a workbook in Excel?",
        5,
        "e.g. Choose the best answer.",
        "e.g. Keep it short.",
      ),
      { CONCEPTUAL_TYPE: "mcq_single" },
      numbered("OPTION", [
        "A single cell",
        "A file containing one or more worksheets",
        "A formula",
        "A chart",
      ]),
      { CORRECT_OPTION: 2 },
    ],
  },
  {
    label: "Conceptual True/False",
    parts: [
      common("conceptual", "e.g. Excel is only used for calculations.", 2),
      { CONCEPTUAL_TYPE: "true_false", CORRECT_ANSWER: "false" },
    ],
  },
  {
    label: "Action-based",
    parts: [
      common(
        "actionBased",
        "e.g. Open Excel and create a new workbook.",
        10,
        "e.g. Use the keyboard only.",
        "e.g. Steps will be added in the UI after import.",
      ),
      "",
      "Action-based steps (optional):",
      step(1, {
        TYPE: "press_key",
        KEY: "Alt+F",
        INSTRUCTION_PRE: "e.g. First open the File menu.",
        INSTRUCTION: "e.g. Press Alt+F to open File.",
      }),
      "",
      step(2, { TYPE: "typing", TEXT: "e.g. Sales Report" }),
      "",
      step(3, {
        TYPE: "press_key",
        KEY: "Ctrl+S",
        INSTRUCTION: "e.g. Press Ctrl+S to save the workbook.",
      }),
    ],
  },
  {
    label: "Conceptual MCQ, multiple answers",
    parts: [
      common(
        "conceptual",
        "e.g. Which of these are Excel file formats?",
        5,
        "e.g. Select all that apply.",
      ),
      { CONCEPTUAL_TYPE: "mcq_multiple" },
      numbered("OPTION", [".xlsx", ".docx", ".xls", ".pptx", ".csv"]),
      { CORRECT_OPTIONS: "1, 3, 5" },
    ],
  },
  {
    label: "Conceptual short answer",
    parts: [
      common("conceptual", "e.g. Which shortcut saves a workbook?", 3),
      { CONCEPTUAL_TYPE: "short_answer", ANSWER: "Ctrl+S" },
    ],
  },
  {
    label: "Action-based, starts a shared workbook, with follow-up question",
    parts: [
      common("actionBased", "e.g. Go to cell B2 in the Sales workbook.", 10),
      { WORKBOOK: "starts", REUSE_EXISTING_FILE: "Sales.xlsx", SKIP_VALIDATION: "no" },
      step(1, {
        TYPE: "press_key",
        KEY: "Ctrl+G",
        INSTRUCTION: "e.g. Press Ctrl+G to open Go To.",
      }),
      step(2, { TYPE: "typing", TEXT: "B2" }),
      { FOLLOWUP_TYPE: "mcq_single", FOLLOWUP_QUESTION: "e.g. What is the value in cell B2?" },
      numbered("FOLLOWUP_OPTION", ["100", "250", "400"]),
      { FOLLOWUP_CORRECT_OPTION: 2 },
    ],
  },
  {
    label: "Action-based, continues the shared workbook",
    parts: [
      common("actionBased", "e.g. Read the total in the same workbook.", 5),
      { WORKBOOK: "continues", WORKBOOK_CONTINUES_FROM: 6, SKIP_VALIDATION: "yes" },
      step(1, { TYPE: "instruction", TEXT: "e.g. Move to the total row and listen to the value." }),
    ],
  },
  {
    label: "Dynamic answer",
    parts: [
      common("dynamicAnswer", "e.g. How many items on your Desktop start with B?", 5),
      { PROBE_TYPE: "DESKTOP_ITEM_COUNT", CONFIG_INCLUDE_HIDDEN: "no", CONFIG_STARTS_WITH: "B" },
    ],
  },
];

function sampleLines({ label, parts }: Sample, index: number): string[] {
  const number = index + 1;
  const fieldLines = (fields: Fields) =>
    Object.entries(fields).map(([name, value]) => `EXERCISE_${number}_${name}: ${value}`);
  return [
    "",
    `--- Exercise ${number} (${label}) ---`,
    ...parts.flatMap((part) => (typeof part === "string" ? part : fieldLines(part))),
  ];
}

export const exerciseTemplate: TemplateDocument = {
  fileName: "exercise_template.docx",
  paragraphs: [
    "TOVALI_EXERCISE_TEMPLATE_VERSION: 2",
    ...Object.entries(exerciseInstructions).flatMap(([heading, lines]) => [
      "",
      `${heading}:`,
      ...lines.map((line) => `- ${line}`),
    ]),
    ...SAMPLES.flatMap(sampleLines),
  ],
};
