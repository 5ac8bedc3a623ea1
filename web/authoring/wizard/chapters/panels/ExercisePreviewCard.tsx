import layout from "@/authoring/forms/formLayout.module.css";
import type { ExerciseEditorItem } from "@/exercise/editor/editorItem";
import { Badge } from "@/frame/controls/Badge";
import { classNames } from "@/frame/styles/classNames";
import { marksLabel, optionsAndAnswer } from "./questionPreview";

interface ExercisePreviewCardProps {
  item: ExerciseEditorItem;
  position: number;
}

export function ExercisePreviewCard({ item, position }: ExercisePreviewCardProps) {
  const marks = marksLabel(item.score);
  const { options, answer } = optionsAndAnswer(item);
  const notes = item.notes?.trim();
  return (
    <article className={classNames(layout.inset, "authored-text")}>
      <div className={layout.row}>
        <Badge variant="info">{item.kind === "actionBased" ? "Action" : "Conceptual"}</Badge>
        {marks && <Badge>{marks}</Badge>}
      </div>
      <div>
        <p className={layout.caption}>
          Question {position}: {item.question}
        </p>
        {options.map((line) => (
          <p key={line}>{line}</p>
        ))}
        {answer && <p className={layout.caption}>Answer: {answer}</p>}
        {notes && <p className={layout.note}>Note: {notes}</p>}
      </div>
    </article>
  );
}
