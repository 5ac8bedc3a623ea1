import { useNavigate } from "react-router";
import { nextOrderIndex } from "@/authoring/course/chapterFacts";
import type { ExercisePageState } from "@/authoring/course/navigationState";
import { ChangeSequenceButton } from "@/authoring/exercises/sequence/ChangeSequenceButton";
import { AddButton } from "@/authoring/forms/AddButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { exerciseEditorPath } from "@/authoring/paths";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { newUuid } from "@/data/ids/newUuid";
import type { PayloadChapter, PayloadExercise } from "@/data/records/coursePayload";
import { ADD_EXERCISE_ID } from "./useChapterPageFocus";

interface ExerciseCommandsProps {
  courseId: string;
  chapter: PayloadChapter;
  exercises: PayloadExercise[];
  onChangeSequence: () => void;
}

export function ExerciseCommands({
  courseId,
  chapter,
  exercises,
  onChangeSequence,
}: ExerciseCommandsProps) {
  const navigate = useNavigate();
  const canReorder = exercises.length > 1;

  function add() {
    const state: ExercisePageState = { chapter, nextOrderIndex: nextOrderIndex(exercises) };
    void navigate(`${exerciseEditorPath(courseId, chapter.id, newUuid())}?create=1`, { state });
  }

  useCreatorShortcuts([
    { ...creatorShortcuts.addExercise, handler: add },
    { ...creatorShortcuts.changeSequence, enabled: canReorder, handler: onChangeSequence },
  ]);

  return (
    <div className={layout.actions}>
      {canReorder && <ChangeSequenceButton onClick={onChangeSequence} />}
      <AddButton
        id={ADD_EXERCISE_ID}
        variant="primary"
        shortcutTooltip={shortcutTooltipText("Add New Exercise", creatorShortcuts.addExercise)}
        onClick={add}
      >
        Add New Exercise
      </AddButton>
    </div>
  );
}
