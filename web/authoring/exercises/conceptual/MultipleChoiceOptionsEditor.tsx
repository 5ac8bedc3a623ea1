import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import type { ConceptualItem } from "@/exercise/editor/editorItem";
import { FieldError } from "@/frame/forms/FieldError";
import { OptionList } from "./OptionList";

export function MultipleChoiceOptionsEditor(props: ItemEditorProps<ConceptualItem>) {
  const { item, change } = props;
  const options = item.options ?? [];

  const mark = (marked: number, isCorrect: boolean) =>
    change({
      options: options.map((option, index) =>
        index === marked ? { ...option, isCorrect } : option,
      ),
    });

  return (
    <OptionList
      {...props}
      hint="Select all options that are correct. At least one option must be marked correct."
      mark={{ type: "checkbox", label: "Mark this as a correct answer" }}
      onMark={mark}
      onRemove={(index) => change({ options: options.toSpliced(index, 1) })}
    >
      {!options.some((option) => option.isCorrect) && (
        <FieldError>Select at least one correct answer.</FieldError>
      )}
    </OptionList>
  );
}
