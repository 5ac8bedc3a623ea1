import type { UseFormReturn } from "react-hook-form";
import {
  type ChapterAddress,
  createExercise,
  deleteExercise,
  updateExercise,
} from "@/authoring/api/courseApi";
import { useDeletion } from "@/authoring/course/useDeletion";
import { checkSingleExercise } from "@/authoring/exercises/checks/checkExerciseItems";
import { itemPathOf } from "@/authoring/exercises/itemPaths";
import { useSaving } from "@/authoring/forms/useSaving";
import { messageOf } from "@/data/errors/errorMessages";
import type { ExerciseRecord } from "@/data/records/exercise";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { exerciseBody } from "@/exercise/editor/payloads";
import { choiceProblem } from "./choiceProblem";

export const ITEM_PATH = itemPathOf(0, 0);

export interface ExerciseRequestOptions {
  record: ExerciseRecord;
  address: ChapterAddress;
  /** The position of an exercise that is being created; none for one that exists. */
  newOrderIndex?: number;
  onSaved: () => unknown;
  onDeleted: () => unknown;
}

const describeFailure = (logged: string, shown: string) => (error: unknown) => {
  console.error(logged, error);
  return `${shown}: ${messageOf(error, "Unknown error")}`;
};

export function useExerciseRequests(
  form: UseFormReturn<ChaptersForm>,
  options: ExerciseRequestOptions,
) {
  const { record, address, newOrderIndex: orderIndex } = options;
  const saving = useSaving();
  const deletion = useDeletion(
    async () => {
      saving.setStatus(undefined);
      await deleteExercise(address, record.id);
      await options.onDeleted();
    },
    describeFailure("Failed to delete exercise", "Failed to delete exercise"),
  );

  function dismissNotice() {
    saving.setStatus(undefined);
    deletion.setStatus(undefined);
  }

  function save() {
    if (deletion.isDeleting) return;
    dismissNotice();
    if (!checkSingleExercise(form)) return;
    const item = form.getValues(ITEM_PATH);
    const problem = choiceProblem(item);
    if (problem) return saving.fail(problem);
    // With no other questions to work them out against, the workbook ids go as they are held.
    const body = exerciseBody({ ...item, orderIndex }, [], address.chapterId);
    void saving.run(
      async () => {
        if (orderIndex === undefined) await updateExercise(address, record.id, body);
        else await createExercise(address, body);
        await options.onSaved();
      },
      describeFailure("Failed to update exercise", "Failed to save exercise"),
    );
  }

  return {
    save,
    isSaving: saving.isSaving,
    deletion,
    notice: saving.status ?? deletion.status,
    dismissNotice,
  };
}
