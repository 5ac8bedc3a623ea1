import { fileEntry } from "@/authoring/exercises/action/files/exerciseFiles";
import {
  hasNamedEnvironmentFile,
  validateWorkbookSharing,
} from "@/authoring/exercises/action/workbook/validateWorkbookSharing";
import type { ActionItem, ExerciseEditorItem } from "@/exercise/editor/editorItem";
import {
  linkOf,
  type WorkbookMode,
  workbookFieldsForMode,
} from "@/exercise/editor/workbookSharing";
import { type ExerciseFields, numberUpTo } from "./exerciseFields";

export interface TemplateWorkbookLink {
  exerciseNumber: number;
  mode: Exclude<WorkbookMode, "standalone">;
  continuesFrom?: number;
}

const MODES = new Map<string, WorkbookMode>([
  ["", "standalone"],
  ["standalone", "standalone"],
  ["starts", "startsShared"],
  ["startsshared", "startsShared"],
  ["continues", "continuesShared"],
  ["continuesshared", "continuesShared"],
]);

export function workbookLinkOf(fields: ExerciseFields): TemplateWorkbookLink | undefined {
  const mode =
    MODES.get(
      fields
        .read("WORKBOOK")
        .toLowerCase()
        .replace(/[\s_-]/g, ""),
    ) ?? fields.fail("Invalid WORKBOOK. Allowed: standalone, starts, continues.");
  const from = fields.read("WORKBOOK_CONTINUES_FROM");
  if (from && mode !== "continuesShared") {
    fields.fail("WORKBOOK_CONTINUES_FROM is only allowed with WORKBOOK: continues.");
  }
  if (mode === "standalone") return undefined;
  if (mode === "continuesShared" && fields.read("REUSE_EXISTING_FILE")) {
    fields.fail(
      "A question that continues a shared workbook must not have REUSE_EXISTING_FILE. Only the question that starts the workbook provides the environment file.",
    );
  }
  const continuesFrom = numberUpTo(from, fields.number - 1);
  if (from && !continuesFrom) {
    fields.fail("WORKBOOK_CONTINUES_FROM must be the number of an earlier exercise.");
  }
  return { exerciseNumber: fields.number, mode, continuesFrom };
}

function continuedItem(items: ExerciseEditorItem[], link: TemplateWorkbookLink) {
  const { exerciseNumber, continuesFrom } = link;
  const earlier = items.slice(0, exerciseNumber - 1);
  const item = continuesFrom ? earlier[continuesFrom - 1] : earlier.findLast(linkOf);
  if (linkOf(item)) return item;
  throw new Error(
    continuesFrom
      ? `Exercise ${exerciseNumber}: WORKBOOK_CONTINUES_FROM points to Exercise ${continuesFrom}, which does not start or continue a shared workbook.`
      : `Exercise ${exerciseNumber}: WORKBOOK: continues needs an earlier actionBased exercise with WORKBOOK: starts or continues.`,
  );
}

/** A template cannot carry a file, so a starter may arrive without the one that it needs. */
function assumingFile(item: ActionItem): ActionItem {
  if (item.id !== item.workspaceRootExerciseId || hasNamedEnvironmentFile(item)) return item;
  return { ...item, systemPreSteps: [fileEntry("downloadFile", "(added after import)")] };
}

/** Gives the linked items their workbook ids, in order, so that chains join one workbook. */
export function resolveTemplateWorkbooks(
  unlinked: ExerciseEditorItem[],
  links: TemplateWorkbookLink[],
  chapterId: string,
): ExerciseEditorItem[] {
  const items = [...unlinked];
  for (const link of links) {
    const item = items[link.exerciseNumber - 1];
    if (item?.kind !== "actionBased") continue;
    const continued = link.mode === "continuesShared" ? continuedItem(items, link) : undefined;
    items[link.exerciseNumber - 1] = {
      ...item,
      ...workbookFieldsForMode({
        mode: link.mode,
        exerciseId: item.id,
        chapterId,
        chapterItems: items,
        continueFromExerciseId: continued?.id,
      }),
    };
  }

  const actionItems = items.filter((item) => item.kind === "actionBased");
  const [issue] = validateWorkbookSharing(actionItems.map(assumingFile)).issues;
  if (!issue) return items;
  const number = items.findIndex(({ id }) => id === issue.exerciseId) + 1;
  throw new Error(`Exercise ${number}: ${issue.message}`);
}
