import type { KeyboardEvent } from "react";
import { useFormContext, useWatch } from "react-hook-form";
import { applyExerciseType } from "@/authoring/exercises/item/applyExerciseType";
import { ExerciseItemForm } from "@/authoring/exercises/item/ExerciseItemForm";
import { itemCardId, itemPathOf } from "@/authoring/exercises/itemPaths";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { actOnChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { pressFileAddButton } from "@/authoring/shortcuts/editorChords";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { Accordion } from "@/resources/Accordion";
import styles from "./ExerciseItemCard.module.css";

interface ExerciseItemCardProps {
  chapterIndex: number;
  itemIndex: number;
  itemId: string;
  startsExpanded: boolean;
  onRemove: () => void;
}

export function ExerciseItemCard(props: ExerciseItemCardProps) {
  const { chapterIndex, itemIndex, onRemove } = props;
  const form = useFormContext<ChaptersForm>();
  const path = itemPathOf(chapterIndex, itemIndex);
  const question = useWatch({ control: form.control, name: `${path}.question` })?.trim();

  function actOnKey(event: KeyboardEvent) {
    actOnChord(event, creatorShortcuts.deleteExercise, onRemove);
    pressFileAddButton(event);
  }

  return (
    <li id={itemCardId(chapterIndex, itemIndex)} onKeyDown={actOnKey}>
      <Accordion
        defaultExpanded={props.startsExpanded}
        title={
          <span className={styles.title}>
            Question {itemIndex + 1}
            {question && <span className={styles.question}> {question}</span>}
          </span>
        }
        actions={
          <RemoveButton
            aria-label={`Remove question ${itemIndex + 1}`}
            shortcutTooltip={shortcutTooltipText(
              "Remove question",
              creatorShortcuts.deleteExercise,
            )}
            onClick={onRemove}
          />
        }
      >
        <ExerciseItemForm
          chapterIndex={chapterIndex}
          itemIndex={itemIndex}
          typeGroupName={`wizard-exercise-type-${props.itemId}`}
          onTypeChange={(type) => applyExerciseType(form, path, type)}
        />
      </Accordion>
    </li>
  );
}
