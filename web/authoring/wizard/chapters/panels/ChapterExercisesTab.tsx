import { Menu, Pencil } from "lucide-react";
import { useFormContext, useWatch } from "react-hook-form";
import { AddButton } from "@/authoring/forms/AddButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { addQuestionButtonId, changeSequenceButtonId } from "@/authoring/shortcuts/editorChords";
import { useWizardAddress } from "@/authoring/wizard/useWizardAddress";
import type { ChaptersForm } from "@/exercise/editor/chaptersForm";
import { hasQuestionText } from "@/exercise/editor/editorItem";
import { Button } from "@/frame/controls/Button";
import { ExercisePreviewCard } from "./ExercisePreviewCard";
import type { ChapterPanelProps } from "./panelProps";

export function ChapterExercisesTab({ chapterIndex, goTo }: ChapterPanelProps) {
  const { control } = useFormContext<ChaptersForm>();
  const items = useWatch({ control, name: `chapters.${chapterIndex}.exercises.items` });
  const questions = items?.filter(hasQuestionText) ?? [];
  const { changeQuery } = useWizardAddress();
  const open = (view: "addQuestions" | "changeSequence") => () =>
    changeQuery({ [view]: "1", chapterIndex: String(chapterIndex) });

  return (
    <>
      <div className={layout.spread}>
        <h3>Exercise</h3>
        {questions.length > 0 ? (
          <Button
            variant="secondary"
            icon={<Pencil aria-hidden />}
            aria-label="Edit questions for this chapter"
            onClick={open("addQuestions")}
          >
            Edit Questions
          </Button>
        ) : (
          <AddButton
            id={addQuestionButtonId(chapterIndex)}
            shortcutTooltip={shortcutTooltipText("Add Question", creatorShortcuts.addExercise)}
            onClick={open("addQuestions")}
          >
            Add Question
          </AddButton>
        )}
      </div>
      {questions.length > 0 ? (
        <ul aria-label="Chapter questions" className={layout.list}>
          {questions.map((item, index) => (
            <li key={item.id}>
              <ExercisePreviewCard item={item} position={index + 1} />
            </li>
          ))}
        </ul>
      ) : (
        <p className={layout.note}>
          No questions yet. Click “Add Question” to create questions for this chapter.
        </p>
      )}
      {questions.length > 1 && (
        <div>
          <Button
            id={changeSequenceButtonId(chapterIndex)}
            variant="secondary"
            icon={<Menu aria-hidden />}
            aria-label="Change question sequence"
            shortcutTooltip={shortcutTooltipText(
              "Change Sequence",
              creatorShortcuts.changeSequence,
            )}
            onClick={open("changeSequence")}
          >
            Change Sequence
          </Button>
        </div>
      )}
      <div className={layout.spread}>
        <Button variant="secondary" onClick={() => goTo("materials")}>
          ← Back to Materials
        </Button>
        <Button variant="secondary" onClick={() => goTo("review")}>
          Go To Chapter Summary →
        </Button>
      </div>
    </>
  );
}
