import { AddButton } from "@/authoring/forms/AddButton";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";
import { FormTextField } from "@/authoring/forms/FormTextField";
import layout from "@/authoring/forms/formLayout.module.css";
import { RemoveButton } from "@/authoring/forms/RemoveButton";
import { blankAttachment } from "@/authoring/wizard/chapters/chapterValues";
import { requiredMessages } from "@/authoring/wizard/chapters/validateChapters";
import { AttachmentEditor } from "./AttachmentEditor";
import { useCardList } from "./useCardList";

export const materialCardId = (chapterIndex: number, materialIndex: number) =>
  `chapter-${chapterIndex}-material-${materialIndex}`;

interface MaterialCardProps {
  chapterIndex: number;
  materialIndex: number;
  onRemove?: () => void;
}

export function MaterialCard({ chapterIndex, materialIndex, onRemove }: MaterialCardProps) {
  const path = `chapters.${chapterIndex}.materials.${materialIndex}` as const;
  const { entries, addButton } = useCardList(`${path}.attachments`, blankAttachment);
  return (
    <div id={materialCardId(chapterIndex, materialIndex)} className={layout.inset}>
      <div className={layout.spread}>
        <h4>Material {materialIndex + 1}</h4>
        {onRemove && (
          <RemoveButton aria-label={`Remove material ${materialIndex + 1}`} onClick={onRemove} />
        )}
      </div>
      <FormTextField
        name={`${path}.title`}
        label="Title Of Material"
        placeholder="Enter material title"
        rules={{ required: requiredMessages.title }}
      />
      <FormTextAreaField name={`${path}.notes`} label="Notes" placeholder="Enter notes here" />
      <p className={layout.caption}>Include Attachment</p>
      {entries.map(({ key, onRemove: onRemoveAttachment }, index) => (
        <AttachmentEditor
          key={key}
          path={`${path}.attachments.${index}`}
          idPrefix={`att-${chapterIndex}-${materialIndex}-${index}`}
          number={index + 1}
          onRemove={onRemoveAttachment}
        />
      ))}
      <div>
        <AddButton {...addButton} size="sm" aria-label="Add another attachment">
          Add Attachment
        </AddButton>
      </div>
    </div>
  );
}
