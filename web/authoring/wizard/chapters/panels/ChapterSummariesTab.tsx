import { AddButton } from "@/authoring/forms/AddButton";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { chapterTabLabels } from "@/authoring/wizard/chapters/card/chapterTabs";
import { newSummaryItem } from "@/exercise/editor/summaries";
import { Button } from "@/frame/controls/Button";
import type { ChapterPanelProps } from "./panelProps";
import { useCardList } from "./useCardList";

export function ChapterSummariesTab({ chapterIndex, mode, goTo }: ChapterPanelProps) {
  const path = `chapters.${chapterIndex}.summaries`;
  const cardId = (index: number) => `chapter-${chapterIndex}-summary-${index}`;
  const { entries, addButton } = useCardList(path, newSummaryItem, cardId);
  const previousTab = mode === "newCourse" ? "exercises" : "materials";
  return (
    <>
      {entries.map(({ key, onRemove }, index) => (
        <div key={key} id={cardId(index)} className={layout.inset}>
          <div className={layout.spread}>
            <h3>Summary {index + 1}</h3>
            {entries.length > 1 && (
              <RemoveButton aria-label={`Remove summary ${index + 1}`} onClick={onRemove} />
            )}
          </div>
          <FormTextField
            name={`${path}.${index}.title`}
            label="Title"
            placeholder="Enter summary title"
          />
          <FormTextAreaField
            name={`${path}.${index}.description`}
            label="Description"
            placeholder="Enter summary description"
          />
        </div>
      ))}
      <AddButton {...addButton}>Add Another Summary</AddButton>
      <div>
        <Button variant="secondary" onClick={() => goTo(previousTab)}>
          ← Back to {chapterTabLabels[previousTab]}
        </Button>
      </div>
    </>
  );
}
