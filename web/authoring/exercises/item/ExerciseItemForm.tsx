import { useFormContext, useWatch } from "react-hook-form";
import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import { itemPathOf } from "@/authoring/exercises/itemPaths";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { wholeNumberKeys } from "@/authoring/forms/wholeNumberKeys";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";
import { FILE_CHORDS } from "@/authoring/shortcuts/editorChords";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { type ExerciseTypeValue, editorTypeOf } from "@/exercise/editor/exerciseType";
import { ExerciseKindDetails } from "./ExerciseKindDetails";
import { ExerciseTypeSelector } from "./ExerciseTypeSelector";

const admitWholeMarks = wholeNumberKeys([
  creatorShortcuts.deleteExercise,
  ...FILE_CHORDS.map(({ chord }) => chord),
]);

interface ExerciseItemFormProps {
  chapterIndex: number;
  itemIndex: number;
  typeGroupName: string;
  onTypeChange: (type: ExerciseTypeValue) => void;
  /** The form holds none of the chapter's other questions. */
  isAlone?: boolean;
}

export function ExerciseItemForm(props: ExerciseItemFormProps) {
  const { chapterIndex, itemIndex, isAlone = false } = props;
  const { setValue, clearErrors } = useFormContext();
  const path = itemPathOf(chapterIndex, itemIndex);
  const item: ExerciseEditorItem | undefined = useWatch({ name: path });
  if (!item) return null;

  function change(fields: Partial<ExerciseEditorItem>) {
    for (const [field, value] of Object.entries(fields)) {
      const name: string = `${path}.${field}`;
      clearErrors(name);
      setValue(name, value);
    }
  }

  return (
    <div className={layout.stack}>
      <ExerciseTypeSelector
        name={props.typeGroupName}
        selected={editorTypeOf(item)}
        onSelect={props.onTypeChange}
      />
      <FormTextAreaField
        name={`${path}.description`}
        label="Concept/Context"
        placeholder="Ex: In this exercise, you will create a new excel file called first-excel.xlsx and save it on your desktop"
      />
      <div className={layout.fieldPair}>
        <FormTextAreaField
          name={`${path}.question`}
          label="Question"
          placeholder="Enter your question here"
          rules={fieldRules.question}
        />
        <FormTextField
          name={`${path}.score`}
          label="Score"
          type="number"
          min={1}
          placeholder="Enter score"
          rules={fieldRules.score}
          onKeyDown={admitWholeMarks}
        />
      </div>
      <ExerciseKindDetails
        {...{ item, path, chapterIndex, itemIndex, isAlone, change }}
        idSuffix={`ch${chapterIndex}-item${itemIndex}`}
      />
    </div>
  );
}
