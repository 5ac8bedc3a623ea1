import { useRef, useState } from "react";
import { useFormContext, useWatch } from "react-hook-form";
import { cardToggle, itemCardId, itemsPathOf } from "@/authoring/exercises/itemPaths";
import { ChangeSequenceButton } from "@/authoring/exercises/sequence/ChangeSequenceButton";
import { AddButton } from "@/authoring/forms/AddButton";
import { focusNewCard } from "@/authoring/forms/fieldFocus";
import layout from "@/authoring/forms/formLayout.module.css";
import { focusIndexAfterRemoval, focusSoon } from "@/authoring/forms/removalFocus";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { blankConceptualItem } from "@/exercise/editor/blankItems";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { ExerciseItemCard } from "./ExerciseItemCard";

interface QuestionListProps {
  chapterIndex: number;
  onChangeSequence: () => void;
}

export function QuestionList({ chapterIndex, onChangeSequence }: QuestionListProps) {
  const { control, getValues, setValue, clearErrors } = useFormContext<ChaptersForm>();
  const path = itemsPathOf(chapterIndex);
  const ids = useWatch({ control, name: path, compute: (items = []) => items.map(({ id }) => id) });
  const [firstShownIds] = useState(() => new Set(ids));
  const addButton = useRef<HTMLButtonElement>(null);

  function add() {
    setValue(path, [...getValues(path), blankConceptualItem()]);
    focusNewCard(itemCardId(chapterIndex, ids.length), 'input[type="radio"]');
  }

  function remove(index: number) {
    // Errors are kept by position, and would pass to the questions that move up.
    clearErrors(path);
    setValue(path, getValues(path).toSpliced(index, 1));
    const next = focusIndexAfterRemoval(index, ids.length - 1);
    focusSoon(() =>
      next === undefined ? addButton.current : cardToggle(itemCardId(chapterIndex, next)),
    );
  }

  useCreatorShortcuts([{ ...creatorShortcuts.addExercise, handler: add }]);

  return (
    <>
      <div className={layout.spread}>
        <h3>Questions</h3>
        <ChangeSequenceButton onClick={onChangeSequence} />
      </div>
      {ids.length === 0 ? (
        <p className={layout.note}>No questions yet. Click “Add Question” to create one.</p>
      ) : (
        <ul className={layout.list}>
          {ids.map((id, index) => (
            <ExerciseItemCard
              key={id}
              chapterIndex={chapterIndex}
              itemIndex={index}
              itemId={id}
              startsExpanded={!firstShownIds.has(id)}
              onRemove={() => remove(index)}
            />
          ))}
        </ul>
      )}
      <div>
        <AddButton
          ref={addButton}
          shortcutTooltip={shortcutTooltipText("Add Question", creatorShortcuts.addExercise)}
          onClick={add}
        >
          Add Question
        </AddButton>
      </div>
    </>
  );
}
