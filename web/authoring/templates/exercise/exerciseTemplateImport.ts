import { readTemplateFields } from "@/authoring/templates/templateFields";
import { readTemplateText } from "@/authoring/templates/templateFile";
import { newUuid } from "@/data/ids/newUuid";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import type { ExerciseKind } from "@/exercise/model/templates";
import { actionExercise } from "./actionExercise";
import { conceptualExercise } from "./conceptualExercise";
import { dynamicAnswerExercise } from "./dynamicAnswerExercise";
import { type ExerciseFields, indexExerciseFields } from "./exerciseFields";
import {
  resolveTemplateWorkbooks,
  type TemplateWorkbookLink,
  workbookLinkOf,
} from "./templateWorkbooks";

const VERSION_MARKER = "TOVALI_EXERCISE_TEMPLATE_VERSION";
const MAX_EXERCISES = 200;

const KINDS = new Map<string, ExerciseKind>([
  ["conceptual", "conceptual"],
  ["actionbased", "actionBased"],
  ["action_based", "actionBased"],
  ["dynamicanswer", "dynamicAnswer"],
  ["dynamic_answer", "dynamicAnswer"],
  ["dynamic", "dynamicAnswer"],
]);

const READERS = {
  conceptual: conceptualExercise,
  actionBased: actionExercise,
  dynamicAnswer: dynamicAnswerExercise,
};

/** Refused on any other kind. The older fields are ignored there, as version 1 ignored them. */
const exerciseKindOnlyFields: { kind: ExerciseKind; names: string[]; prefixes: string[] }[] = [
  { kind: "conceptual", names: ["CORRECT_OPTIONS"], prefixes: [] },
  {
    kind: "actionBased",
    names: ["SKIP_VALIDATION", "WORKBOOK", "WORKBOOK_CONTINUES_FROM", "REUSE_EXISTING_FILE"],
    prefixes: ["FOLLOWUP_"],
  },
  { kind: "dynamicAnswer", names: ["PROBE_TYPE"], prefixes: ["CONFIG_"] },
];

function refuseForeignFields(fields: ExerciseFields, ownKind: ExerciseKind) {
  for (const { kind, names, prefixes } of exerciseKindOnlyFields) {
    if (kind === ownKind) continue;
    const foreign = names.find(fields.read) ?? prefixes.flatMap((p) => fields.namesFrom(p))[0];
    if (foreign) fields.fail(`${foreign} is only allowed for KIND: ${kind} exercises.`);
  }
}

function readExercise(fields: ExerciseFields): ExerciseEditorItem {
  const kind = KINDS.get(fields.read("KIND").toLowerCase());
  if (!kind) {
    throw new Error("Invalid EXERCISE_KIND. Allowed: conceptual, actionBased, dynamicAnswer.");
  }
  const common = {
    id: newUuid(),
    question: fields.read("QUESTION"),
    score: fields.read("SCORE"),
    description: fields.read("DESCRIPTION"),
    notes: fields.read("NOTES"),
  };
  if (!common.question || !common.score) {
    throw new Error(`Exercise ${fields.number} is missing required fields (QUESTION and SCORE).`);
  }
  refuseForeignFields(fields, kind);
  return READERS[kind](fields, common);
}

/** Reads a filled-in exercise template, or fails with the first problem in it. */
export async function exerciseTemplateImport(file: Blob, { chapterId }: { chapterId: string }) {
  const text = await readTemplateText(file);
  if (!text.includes(VERSION_MARKER)) {
    throw new Error("Invalid template. Please use the official Tovali 2.0 exercise template.");
  }
  const fieldsOf = indexExerciseFields(readTemplateFields(text));
  const items: ExerciseEditorItem[] = [];
  const links: TemplateWorkbookLink[] = [];
  for (let number = 1; number <= MAX_EXERCISES; number++) {
    const fields = fieldsOf(number);
    if (!fields.read("KIND")) break;
    items.push(readExercise(fields));
    const link = workbookLinkOf(fields);
    if (link) links.push(link);
  }
  return { items: resolveTemplateWorkbooks(items, links, chapterId) };
}
