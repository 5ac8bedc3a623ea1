import { useState } from "react";
import { useFormContext } from "react-hook-form";
import { DeleteButton } from "@/authoring/course/DeleteButton";
import { applyExerciseType } from "@/authoring/exercises/item/applyExerciseType";
import { ExerciseItemForm } from "@/authoring/exercises/item/ExerciseItemForm";
import { ConfirmModal } from "@/authoring/forms/ConfirmModal";
import layout from "@/authoring/forms/formLayout.module.css";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import { pressFileAddButton } from "@/authoring/shortcuts/editorChords";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { changeExerciseType, type ExerciseTypeValue } from "@/exercise/editor/exerciseType";
import { Card } from "@/frame/controls/Card";
import { ITEM_PATH } from "./useExerciseRequests";

interface SingleExerciseCardProps {
  exerciseId: string;
  /** None for an exercise that is being created. */
  onDelete?: () => void;
  isDeleting: boolean;
}

export function SingleExerciseCard({ exerciseId, onDelete, isDeleting }: SingleExerciseCardProps) {
  const form = useFormContext<ChaptersForm>();
  const [askedType, setAskedType] = useState<ExerciseTypeValue>();

  function chooseType(type: ExerciseTypeValue) {
    const item = form.getValues(ITEM_PATH);
    const changed = changeExerciseType(item, type);
    if (changed.kind !== item.kind) setAskedType(type);
    else if (changed !== item) applyExerciseType(form, ITEM_PATH, type);
  }

  function confirmType() {
    if (askedType) applyExerciseType(form, ITEM_PATH, askedType);
    setAskedType(undefined);
  }

  return (
    <>
      <Card className={layout.stack} onKeyDown={pressFileAddButton}>
        <h2 className="sr-only">Question details</h2>
        {onDelete && (
          <div className={layout.actions}>
            <DeleteButton
              label="Delete question"
              chord={creatorShortcuts.deleteExercise}
              isDeleting={isDeleting}
              onClick={onDelete}
            />
          </div>
        )}
        <ExerciseItemForm
          isAlone
          chapterIndex={0}
          itemIndex={0}
          typeGroupName={`standalone-exercise-type-${exerciseId}`}
          onTypeChange={chooseType}
        />
      </Card>
      <ConfirmModal
        isOpen={askedType !== undefined}
        title="Change Exercise Type"
        message="Changing the exercise type will clear type-specific fields below. Continue?"
        confirmLabel="Continue"
        onConfirm={confirmType}
        onCancel={() => setAskedType(undefined)}
      />
    </>
  );
}
