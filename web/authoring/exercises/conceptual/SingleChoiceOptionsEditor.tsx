import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import { FormFieldError } from "@/authoring/forms/FormFieldError";
import type { ConceptualItem, EditorOption } from "@/exercise/editor/editorItem";
import { OptionList } from "./OptionList";

const markingOnly = (options: EditorOption[], marked: number) => ({
  options: options.map((option, index) => ({ ...option, isCorrect: index === marked })),
  correctAnswer: options[marked]?.id ?? "",
});

export function SingleChoiceOptionsEditor(props: ItemEditorProps<ConceptualItem>) {
  const { item, path, change } = props;
  const options = item.options ?? [];

  function remove(index: number) {
    const remaining = options.toSpliced(index, 1);
    change(options[index]?.isCorrect ? markingOnly(remaining, 0) : { options: remaining });
  }

  return (
    <OptionList
      {...props}
      mark={{ type: "radio", label: "Mark this as right answer" }}
      onMark={(index) => change(markingOnly(options, index))}
      onRemove={remove}
    >
      <FormFieldError name={`${path}.correctAnswer`} />
    </OptionList>
  );
}
