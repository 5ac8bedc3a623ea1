import { useState } from "react";
import { useFormContext } from "react-hook-form";
import { itemsPathOf } from "@/authoring/exercises/itemPaths";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { announce } from "@/frame/announcer/announce";
import { QuestionSequence } from "./QuestionSequence";

interface QuestionSequenceViewProps {
  chapterIndex: number;
  onBack: () => void;
}

/** Reorders a chapter's questions in the form; the order is sent with the chapter. */
export function QuestionSequenceView({ chapterIndex, onBack }: QuestionSequenceViewProps) {
  const { getValues, setValue, clearErrors } = useFormContext<ChaptersForm>();
  const path = itemsPathOf(chapterIndex);
  const [questions] = useState(() => [...getValues(path)]);

  function confirm(reordered: ExerciseEditorItem[]) {
    // An upload may have finished since the view opened.
    const current = new Map(getValues(path).map((item) => [item.id, item]));
    clearErrors(path);
    setValue(
      path,
      reordered.flatMap(({ id }) => current.get(id) ?? []),
    );
    announce("Question sequence updated. Returning to the questions editor.");
    onBack();
  }

  return <QuestionSequence questions={questions} onBack={onBack} onConfirm={confirm} />;
}
