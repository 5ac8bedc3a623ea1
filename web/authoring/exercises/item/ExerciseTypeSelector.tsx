import type { ExerciseTypeValue } from "@/exercise/editor/exerciseType";
import { ChoiceGroup } from "./ChoiceGroup";

const TYPES = [
  { value: "mcq_single", label: "MCQ (Single select)" },
  { value: "mcq_multiple", label: "MCQ (Multi-select)" },
  { value: "true_false", label: "True or false" },
  { value: "short_answer", label: "Short answer or paragraph" },
  { value: "action_based", label: "Action based" },
  { value: "dynamic_desktop_count", label: "Dynamic answer" },
] as const;

interface ExerciseTypeSelectorProps {
  name: string;
  selected: ExerciseTypeValue;
  onSelect: (type: ExerciseTypeValue) => void;
}

export function ExerciseTypeSelector(props: ExerciseTypeSelectorProps) {
  return <ChoiceGroup {...props} legend="Type" required choices={TYPES} />;
}
