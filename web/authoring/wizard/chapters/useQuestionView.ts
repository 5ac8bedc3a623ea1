import { useEffect } from "react";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import { isOn } from "@/authoring/wizard/wizardView";

/** A view of a chapter's questions that takes the place of the chapter list, over the same form. */
export type QuestionView =
  | { name: "stepSequence"; stepsPath: string; onBack: () => void }
  | { name: "questionSequence"; chapterIndex: number; onBack: () => void }
  | { name: "questionsEditor"; chapterIndex: number; onSave: () => void };

export function useQuestionView(chapterCount: number): QuestionView | undefined {
  const { query, changeQuery, closeQuestionsEditor } = useWizardAddress();
  const stepsPath = query.get("stepsPath");
  const askedIndex = Number.parseInt(query.get("chapterIndex") ?? "", 10) || 0;
  const chapterIndex = Math.max(Math.min(askedIndex, chapterCount - 1), 0);
  const isEditing = isOn(query, "addQuestions");

  useEffect(() => {
    if (!isOn(query, "addExercise") || isEditing) return;
    const changes = { addExercise: null, addQuestions: "1", chapterIndex: String(chapterIndex) };
    changeQuery(changes, { replace: true });
  });

  if (isOn(query, "stepSequence") && stepsPath) {
    const onBack = () => changeQuery({ stepSequence: null, stepsPath: null });
    return { name: "stepSequence", stepsPath, onBack };
  }
  if (isOn(query, "changeSequence")) {
    const onBack = () =>
      isEditing ? changeQuery({ changeSequence: null }) : closeQuestionsEditor(true);
    return { name: "questionSequence", chapterIndex, onBack };
  }
  if (!isEditing) return undefined;
  return { name: "questionsEditor", chapterIndex, onSave: () => closeQuestionsEditor(true) };
}
