import { useFormContext, useWatch } from "react-hook-form";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { itemsPathOf } from "@/authoring/exercises/itemPaths";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { ActionItem } from "@/exercise/editor/editorItem";
import {
  type WorkbookMode,
  workbookContinuationOptions,
  workbookFieldsForMode,
  workbookModeOf,
} from "@/exercise/editor/workbookSharing";
import { ownWorkbookIssues, validateWorkbookSharing } from "./validateWorkbookSharing";

export function useWorkbookSharing(props: ItemEditorProps<ActionItem>) {
  const { item, chapterIndex, itemIndex, isAlone, change } = props;
  const { control, getValues } = useFormContext<ChaptersForm>();
  const items = useWatch({ control, name: itemsPathOf(chapterIndex) }) ?? [];
  const use = workbookModeOf(item, items, itemIndex);
  const options = workbookContinuationOptions(items, itemIndex);

  const issues = isAlone
    ? ownWorkbookIssues(item)
    : validateWorkbookSharing(items.filter((each) => each.kind === "actionBased")).issues;
  const messages = issues
    .filter(({ exerciseId }) => exerciseId === item.id)
    .map((issue) => issue.message);

  function choose(mode: WorkbookMode, continueFromExerciseId = options.at(-1)?.exerciseId) {
    change(
      workbookFieldsForMode({
        mode,
        continueFromExerciseId,
        exerciseId: item.id,
        chapterId: getValues(`chapters.${chapterIndex}.id`),
        chapterItems: items,
        existingWorkspaceGroupId: item.workspaceGroupId,
      }),
    );
  }

  return { ...use, options, problems: [...new Set(messages)], choose };
}
