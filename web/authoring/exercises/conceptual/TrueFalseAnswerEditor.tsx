import { ChoiceGroup } from "@/authoring/exercises/item/ChoiceGroup";
import type { ItemEditorProps } from "@/authoring/exercises/item/itemEditorProps";
import type { ConceptualItem } from "@/exercise/editor/editorItem";

export const TRUE_FALSE_CHOICES = [
  { value: "true", label: "True" },
  { value: "false", label: "False" },
];

export function TrueFalseAnswerEditor({ item, path, change }: ItemEditorProps<ConceptualItem>) {
  return (
    <ChoiceGroup
      legend="Select Answer"
      name={`${path}.correctAnswer`}
      choices={TRUE_FALSE_CHOICES}
      selected={item.correctAnswer}
      onSelect={(correctAnswer) => change({ correctAnswer })}
    />
  );
}
