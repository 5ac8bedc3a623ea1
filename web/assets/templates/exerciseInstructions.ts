import {
  allProbeDescriptors,
  type ProbeDescriptor,
  type ProbeSettingField,
} from "../../exercise/probes/probeDescriptors.ts";
import { settingFieldName } from "../../exercise/probes/settingFieldName.ts";

function settingText({ name, type, options = [] }: ProbeSettingField): string {
  const choices = `one of ${options.map(({ value }) => value).join(", ")}`;
  const accepted = { boolean: "yes/no", text: "text", number: "number", select: choices };
  return `${settingFieldName(name)} (${accepted[type]})`;
}

const probeLine = ({ probeType, configSchema }: ProbeDescriptor) =>
  `${probeType}: ${configSchema.map(settingText).join(", ") || "no settings"}`;

/** The exercise template's instructions, by heading. Its probe lines follow the catalogue. */
export const exerciseInstructions = {
  "How to use": [
    "Add as many exercises as needed by incrementing the EXERCISE_N_ fields.",
    'Do not rename field names (left side). Replace only the values after ":"',
    "Number exercises 1, 2, 3, … without gaps. Importing stops at the first exercise number with no KIND.",
    "Importing replaces all questions already in the chapter.",
    'Leave optional fields blank or delete them. Sample values starting with "e.g." are imported as written, so replace them.',
  ],
  "Fields for every exercise": [
    "KIND (required): conceptual, actionBased or dynamicAnswer.",
    "QUESTION and SCORE (required). DESCRIPTION and NOTES (optional).",
  ],
  "Conceptual exercises (KIND: conceptual)": [
    "CONCEPTUAL_TYPE: mcq_single (default), mcq_multiple, true_false or short_answer.",
    "mcq_single and mcq_multiple: OPTION_1, OPTION_2, … (at least 2, any number, no blanks in between).",
    "mcq_single: CORRECT_OPTION is the number of the one correct option.",
    "mcq_multiple: CORRECT_OPTIONS lists the numbers of all correct options, separated by commas (e.g. 1, 3).",
    "true_false: CORRECT_ANSWER is true or false.",
    "short_answer: ANSWER is the expected answer.",
  ],
  "Action-based exercises (KIND: actionBased)": [
    "STEP_1_TYPE, STEP_2_TYPE, …: typing, press_key or instruction.",
    "typing: STEP_S_TEXT. press_key: STEP_S_KEY, with optional STEP_S_INSTRUCTION_PRE and STEP_S_INSTRUCTION. instruction: STEP_S_TEXT.",
    "SKIP_VALIDATION (optional): yes or no (default no). Cannot be yes when a follow-up question is set.",
    "REUSE_EXISTING_FILE (optional): the name of a file already on the learner's computer, without folders (e.g. Sales.xlsx). To upload a new file instead, add it in the Authoring Tool after import.",
    "FOLLOWUP_QUESTION (optional): a question asked after the steps are completed.",
    "FOLLOWUP_TYPE: mcq_single (default), true_false or short_answer.",
    "Follow-up mcq_single: FOLLOWUP_OPTION_1, FOLLOWUP_OPTION_2, … (at least 2) and FOLLOWUP_CORRECT_OPTION.",
    "Follow-up true_false: FOLLOWUP_CORRECT_ANSWER (true or false). Follow-up short_answer: FOLLOWUP_ANSWER.",
    "Follow-up answer fields of a different FOLLOWUP_TYPE are rejected (for example FOLLOWUP_OPTION_1 on a true_false follow-up).",
    "WORKBOOK (optional): standalone (default), starts or continues. Questions that share a workbook keep working in the same file.",
    "WORKBOOK: starts begins a shared workbook. Only this question may have an environment file (REUSE_EXISTING_FILE, or a file uploaded after import).",
    "WORKBOOK: continues keeps working in the workbook of an earlier question. Set WORKBOOK_CONTINUES_FROM to that exercise number, or leave it blank to continue the nearest earlier shared workbook.",
  ],
  "Dynamic-answer exercises (KIND: dynamicAnswer)": [
    "PROBE_TYPE (required): what to read from the learner's computer. Allowed values and their optional settings:",
    ...allProbeDescriptors().map(probeLine),
    "Settings left blank use the default from the Authoring Tool.",
  ],
  "Fields that belong to another KIND": [
    "Version 2 fields on the wrong KIND are rejected (for example SKIP_VALIDATION on a conceptual exercise, or PROBE_TYPE on an actionBased exercise).",
    "Version 1 fields that do not apply are still ignored (for example OPTION_1 on an actionBased exercise).",
  ],
  "Version 1 templates": [
    "Valid version 1 templates still import. Some checks are stricter: CORRECT_ANSWER must be true or false, and a blank OPTION_n before a filled one is an error. Multiple choice now also accepts 2 or more options instead of exactly 4.",
  ],
};
