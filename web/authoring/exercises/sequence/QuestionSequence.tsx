import { optionsAndAnswer } from "@/authoring/wizard/chapters/panels/questionPreview";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { editorTypeOf } from "@/exercise/editor/exerciseType";
import { ChangeSequenceView } from "./ChangeSequenceView";
import type { SequenceEntry } from "./SequenceRow";

interface QuestionSequenceProps {
  questions: ExerciseEditorItem[];
  onBack: () => void;
  onConfirm: (reordered: ExerciseEditorItem[]) => unknown;
  isSaving?: boolean;
}

function describeQuestion(item: ExerciseEditorItem): SequenceEntry {
  const label = item.question.trim() || "Untitled question";
  const { options, answer } = optionsAndAnswer(item);
  const listed = editorTypeOf(item) === "mcq_single" ? options : [];
  return {
    id: item.id,
    label,
    lines: [
      ["Question", label],
      ["Options", listed.map((option) => `\n${option}`).join("")],
      ["Answer", answer],
      ["Note", item.notes.trim()],
    ],
  };
}

export function QuestionSequence({ questions, ...view }: QuestionSequenceProps) {
  return (
    <ChangeSequenceView {...view} noun="question" values={questions} describe={describeQuestion} />
  );
}
