import { expect, test } from "vitest";
import { docxPackage, type TemplateParagraph } from "@/assets/templates/docxPackage";
import { exerciseTemplate } from "@/assets/templates/exerciseTemplate";
import { exerciseTemplateImport } from "./exerciseTemplateImport";

async function importLines(paragraphs: TemplateParagraph[]) {
  const file = new Blob([docxPackage({ paragraphs })]);
  return (await exerciseTemplateImport(file, { chapterId: "c-1" })).items;
}

/** Each exercise is "KIND | FIELD: value | ...". Its own lines come first, and so they count. */
function importExercises(...exercises: string[]) {
  const lines = exercises.flatMap((exercise, index) =>
    `KIND: ${exercise} | QUESTION: Q | SCORE: 1`
      .split(" | ")
      .map((line) => `EXERCISE_${index + 1}_${line}`),
  );
  return importLines(["TOVALI_EXERCISE_TEMPLATE_VERSION: 7", ...lines]);
}

const CHOICE = "conceptual | OPTION_1: a | OPTION_2: b";
const MULTIPLE = `${CHOICE} | CONCEPTUAL_TYPE: MCQ multiple`;
const FOLLOW_UP = "actionBased | FOLLOWUP_QUESTION: F";
const FOLDER = "dynamic | PROBE_TYPE: special_folder_file_exists";
const STARTS = "actionBased | WORKBOOK: starts";
const CONTINUES = "actionBased | WORKBOOK: continues";

test("the shipped template imports as it is", async () => {
  expect(exerciseTemplate.paragraphs).toHaveLength(180);
  const items = await importLines(exerciseTemplate.paragraphs);
  const link = {
    workspaceGroupId: expect.stringMatching(/^ws-c1-\w{12}$/),
    workspaceRootExerciseId: items[5]?.id,
  };
  const marks = (...flags: number[]) => flags.map((flag) => ({ isCorrect: flag === 1 }));
  expect(items).toMatchObject([
    { type: "mcq_single", score: "5", options: marks(0, 1, 0, 0), correctAnswer: "2" },
    { type: "true_false", correctAnswer: "false", description: "", notes: "" },
    {
      steps: [
        { key: "Alt+F", instructionPreCommand: "e.g. First open the File menu." },
        { type: "typing", text: "e.g. Sales Report", action: { text: "e.g. Sales Report" } },
        { type: "press_key", key: "Ctrl+S" },
      ],
    },
    { type: "mcq_multiple", options: marks(1, 0, 1, 0, 1) },
    { type: "short_answer", answer: "Ctrl+S" },
    {
      ...link,
      systemPreSteps: [{ action: { fn: "useExistingFile", fnArgs: ["Sales.xlsx"] } }],
      subQuestionEnabled: true,
      subQuestion: { type: "mcq-single", correctAnswer: "option-1" },
    },
    { ...link, skipValidation: true, subQuestion: null },
    { probeType: "DESKTOP_ITEM_COUNT", config: { includeHidden: false, startsWith: "B" } },
  ]);
});

test("the other spellings are accepted, and reading stops at a gap", async () => {
  const items = await importExercises(
    `${MULTIPLE} | CORRECT_OPTION: 2 | question: Ratio 1:2?`,
    "Action_Based | WORKBOOK: Starts-Shared | OPTION_1: x | STEP_1_TYPE: typing | STEP_1_TYPING: old | STEP_3_TYPE: bad",
    `${FOLDER} | CONFIG_SPECIALFOLDER: documents`,
    `${CONTINUES} | FOLLOWUP_QUESTION: F | FOLLOWUP_TYPE: text-answer | FOLLOWUP_ANSWER: 4`,
    "",
    "never read",
  );
  expect(items).toMatchObject([
    { question: "Ratio 1:2?", options: [{ isCorrect: false }, { isCorrect: true }] },
    { steps: [{ text: "old" }], systemPreSteps: [] },
    { config: { specialFolder: "Documents", relativePath: "" } },
    { workspaceRootExerciseId: items[1]?.id, subQuestion: { type: "text-answer" } },
  ]);
});

test.each([
  ["action-based", "Invalid EXERCISE_KIND. Allowed: conceptual, actionBased, dynamicAnswer."],
  ["conceptual | SCORE:", "Exercise 1 is missing required fields (QUESTION and SCORE)."],
  [
    "conceptual | CONFIG_ROW: 1 | SKIP_VALIDATION: no",
    "SKIP_VALIDATION is only allowed for KIND: actionBased",
  ],
  ["actionBased | CONFIG_ROW: 1", "CONFIG_ROW is only allowed for KIND: dynamicAnswer exercises."],
  ["conceptual | CONCEPTUAL_TYPE: essay", "Invalid CONCEPTUAL_TYPE. Allowed: mcq_single, mcq_"],
  [`${CHOICE} | CORRECT_OPTIONS: 1`, "CORRECT_OPTIONS is only allowed for mcq_multiple."],
  [
    `${CHOICE} | OPTION_999999999999: z`,
    "OPTION_3 is blank. Fill it in or remove the options after it.",
  ],
  ["conceptual | OPTION_1: a", "at least 2 options are required (OPTION_1, OPTION_2, …)."],
  [`${CHOICE} | CORRECT_OPTION: 3`, "CORRECT_OPTION must be a number from 1 to 2 for mcq_single."],
  [MULTIPLE, "CORRECT_OPTIONS is required for mcq_multiple (e.g. 1, 3)."],
  [`${MULTIPLE} | CORRECT_OPTIONS: ,`, "CORRECT_OPTIONS must list option numbers from 1 to 2."],
  [`${MULTIPLE} | CORRECT_OPTIONS: 1;2 2`, "CORRECT_OPTIONS lists option 2 more than once."],
  ["conceptual | CONCEPTUAL_TYPE: true-false | CORRECT_ANSWER: yes", "must be true or false."],
  ["conceptual | CONCEPTUAL_TYPE: short_answer", "Exercise 1: ANSWER is required."],
  ["dynamic | PROBE_TYPE: Weather", 'Exercise 1: Unknown PROBE_TYPE "Weather".'],
  [
    `${FOLDER} | CONFIG_ROW: 1`,
    "CONFIG_ROW is not a setting of PROBE_TYPE SPECIAL_FOLDER_FILE_EXISTS.",
  ],
  [
    `${FOLDER} | CONFIG_SPECIALFOLDER: Home`,
    "CONFIG_SPECIAL_FOLDER must be one of: Desktop, Documents",
  ],
  [
    "dynamic | PROBE_TYPE: TASKBAR_NTH_ITEM_NAME | CONFIG_INDEX: two",
    "CONFIG_INDEX must be a number.",
  ],
  ["actionBased | STEP_1_TYPE: presskey", "Exercise 1 Step 1: KEY is required."],
  ["actionBased | STEP_1_TYPE: click", "Exercise 1 Step 1: Invalid TYPE."],
  ["actionBased | SKIP_VALIDATION: maybe", "SKIP_VALIDATION must be yes or no."],
  [
    "actionBased | FOLLOWUP_ANSWER: a",
    "FOLLOWUP_QUESTION is required when FOLLOWUP_ANSWER is filled.",
  ],
  [
    `${FOLLOW_UP} | FOLLOWUP_TYPE: true_false | FOLLOWUP_OPTION_1: a`,
    "FOLLOWUP_OPTION_1 does not apply to FOLLOWUP_TYPE true_false.",
  ],
  [
    `${FOLLOW_UP} | FOLLOWUP_OPTION_2: b`,
    "FOLLOWUP_OPTION_1 is blank. Fill it in or remove the followup options",
  ],
  [
    `${FOLLOW_UP} | FOLLOWUP_TYPE: short_answer | FOLLOWUP_ANSWER: a | SKIP_VALIDATION: yes`,
    "SKIP_VALIDATION cannot be yes",
  ],
  ["actionBased | REUSE_EXISTING_FILE: ..\\Sales.xlsx", "must be a file name only"],
  [`${STARTS} | WORKBOOK_CONTINUES_FROM: 1`, "is only allowed with WORKBOOK: continues."],
  [`${CONTINUES} | REUSE_EXISTING_FILE: a.xlsx`, "must not have REUSE_EXISTING_FILE."],
  [`${CONTINUES} | WORKBOOK_CONTINUES_FROM: 1`, "must be the number of an earlier exercise."],
  [CONTINUES, "Exercise 1: WORKBOOK: continues needs an earlier actionBased exercise"],
])("%s is refused", (exercise, problem) =>
  expect(importExercises(exercise)).rejects.toThrow(problem),
);

test("a workbook cannot be continued from an exercise that shares none", async () => {
  await expect(
    importExercises(STARTS, "actionBased", `${CONTINUES} | WORKBOOK_CONTINUES_FROM: 2`),
  ).rejects.toThrow("Exercise 3: WORKBOOK_CONTINUES_FROM points to Exercise 2, which does not");
});
