import { safePathPart } from "@/data/ids/pathParts";

export type WorkbookMode = "standalone" | "startsShared" | "continuesShared";

/** What ties an action question to a workbook that several questions work in. */
export interface WorkbookFields {
  workspaceGroupId?: string;
  workspaceRootExerciseId?: string;
}

/** An editor item of any kind, as far as workbook sharing reads it. */
export interface WorkbookItem extends WorkbookFields {
  id: string;
  kind: string;
  question?: string;
}

export interface WorkbookUse {
  mode: WorkbookMode;
  continueFromExerciseId?: string;
  /** The position, from 1, of the question that starts the workbook, when it is in the list. */
  rootQuestionNumber?: number;
}

export interface ContinuationOption {
  exerciseId: string;
  questionNumber: number;
  label: string;
}

const UNLINKED: WorkbookFields = {
  workspaceGroupId: undefined,
  workspaceRootExerciseId: undefined,
};

const LONGEST_LABEL_QUESTION = 60;

const trimmed = (id: string | undefined) => id?.trim() ?? "";

/** The item's two ids, trimmed, when it has both. */
export function linkOf(item: WorkbookItem | undefined): Required<WorkbookFields> | undefined {
  if (item?.kind !== "actionBased") return undefined;
  const workspaceGroupId = trimmed(item.workspaceGroupId);
  const workspaceRootExerciseId = trimmed(item.workspaceRootExerciseId);
  return workspaceGroupId && workspaceRootExerciseId
    ? { workspaceGroupId, workspaceRootExerciseId }
    : undefined;
}

function positionOf(items: readonly WorkbookItem[], id: string | undefined): number {
  return items.findIndex((item) => trimmed(item.id) === trimmed(id));
}

export function workbookModeOf(
  item: WorkbookItem,
  chapterItems: readonly WorkbookItem[],
  index: number,
): WorkbookUse {
  const link = linkOf(item);
  if (!link) return { mode: "standalone" };
  const rootId = link.workspaceRootExerciseId;
  if (rootId === trimmed(item.id)) return { mode: "startsShared", rootQuestionNumber: index + 1 };

  const previous = chapterItems.slice(0, index).findLast((earlier) => {
    const other = linkOf(earlier);
    return (
      other?.workspaceGroupId === link.workspaceGroupId && other.workspaceRootExerciseId === rootId
    );
  });
  return {
    mode: "continuesShared",
    continueFromExerciseId: previous ? trimmed(previous.id) : rootId,
    rootQuestionNumber: positionOf(chapterItems, rootId) + 1 || undefined,
  };
}

export function workbookFieldsForMode(choice: {
  mode: WorkbookMode;
  exerciseId: string;
  chapterId: string;
  chapterItems: readonly WorkbookItem[];
  existingWorkspaceGroupId?: string;
  continueFromExerciseId?: string;
}): WorkbookFields {
  const { exerciseId, chapterId, chapterItems } = choice;
  switch (choice.mode) {
    case "standalone":
      return UNLINKED;
    case "startsShared":
      return {
        workspaceGroupId:
          trimmed(choice.existingWorkspaceGroupId) ||
          `ws-${safePathPart(chapterId)}-${safePathPart(exerciseId)}`,
        workspaceRootExerciseId: exerciseId,
      };
    case "continuesShared":
      return (
        linkOf(chapterItems[positionOf(chapterItems, choice.continueFromExerciseId)]) ?? UNLINKED
      );
  }
}

/** An item's link worked out afresh among its chapter's items; a broken link is dropped. */
export function workbookFieldsOnSave(
  item: WorkbookItem,
  chapterItems: readonly WorkbookItem[],
  chapterId: string,
): WorkbookFields {
  const { workspaceGroupId, workspaceRootExerciseId } = item;
  const index = positionOf(chapterItems, item.id);
  if (index < 0) return { workspaceGroupId, workspaceRootExerciseId };
  return workbookFieldsForMode({
    ...workbookModeOf(item, chapterItems, index),
    exerciseId: item.id,
    chapterId,
    chapterItems,
    existingWorkspaceGroupId: workspaceGroupId,
  });
}

function continuationLabel(questionNumber: number, question: string): string {
  const shown =
    question.length > LONGEST_LABEL_QUESTION
      ? `${question.slice(0, LONGEST_LABEL_QUESTION - 3)}…`
      : question;
  return shown ? `Question ${questionNumber} — ${shown}` : `Question ${questionNumber}`;
}

/** The earlier questions whose workbook the item at `index` could continue. */
export function workbookContinuationOptions(
  chapterItems: readonly WorkbookItem[],
  index: number,
): ContinuationOption[] {
  return chapterItems.slice(0, index).flatMap((item, position) => {
    if (!linkOf(item)) return [];
    const questionNumber = position + 1;
    const label = continuationLabel(questionNumber, trimmed(item.question));
    return { exerciseId: trimmed(item.id), questionNumber, label };
  });
}
