import { AddButton } from "@/authoring/forms/AddButton";
import layout from "@/authoring/forms/formLayout.module.css";
import { blankMaterial } from "@/authoring/wizard/chapters/chapterValues";
import { Button } from "@/frame/controls/Button";
import { MaterialCard, materialCardId } from "./MaterialCard";
import type { ChapterPanelProps } from "./panelProps";
import { useCardList } from "./useCardList";

export function ChapterMaterialsTab({ chapterIndex, mode, goTo }: ChapterPanelProps) {
  const { entries, addButton } = useCardList(
    `chapters.${chapterIndex}.materials`,
    blankMaterial,
    (index) => materialCardId(chapterIndex, index),
  );
  const hasExercises = mode === "newCourse";
  return (
    <>
      {entries.map(({ key, onRemove }, index) => (
        <MaterialCard
          key={key}
          chapterIndex={chapterIndex}
          materialIndex={index}
          onRemove={entries.length > 1 ? onRemove : undefined}
        />
      ))}
      <AddButton {...addButton}>Add Another Material</AddButton>
      <div className={layout.spread}>
        <Button variant="secondary" onClick={() => goTo("details")}>
          Back to Details
        </Button>
        <Button variant="secondary" onClick={() => goTo(hasExercises ? "exercises" : "review")}>
          {hasExercises ? "Go To Exercise →" : "Go To Chapter Summary →"}
        </Button>
      </div>
    </>
  );
}
