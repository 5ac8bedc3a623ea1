import layout from "@/authoring/forms/formLayout.module.css";
import { Card } from "@/frame/controls/Card";
import { FieldError } from "@/frame/forms/FieldError";
import { TextInput } from "@/frame/forms/TextInput";
import styles from "./SequenceRow.module.css";

export interface SequenceEntry {
  id: string;
  /** Names the entry in the accessible name of its number field. */
  label: string;
  /** The summary beside the field; a line without a text is left out. */
  lines: [caption: string, text: string | undefined][];
}

interface SequenceRowProps {
  entry: SequenceEntry;
  index: number;
  count: number;
  noun: string;
  text: string;
  problem?: string;
  isSaving: boolean;
  onChange: (text: string) => void;
}

export const INSTRUCTIONS_ID = "change-sequence-instructions";

export const sequenceInputId = (index: number) => `sequence-input-${index}`;

export function SequenceRow(props: SequenceRowProps) {
  const { entry, index, count, problem } = props;
  const errorId = `sequence-error-${index}`;
  return (
    <Card as="li" className={styles.row}>
      <TextInput
        id={sequenceInputId(index)}
        className={styles.number}
        inputMode="numeric"
        autoComplete="off"
        maxLength={String(count).length}
        // A disabled field would lose the focus, which a failed save could not give back.
        readOnly={props.isSaving}
        aria-label={`Sequence number for ${props.noun} ${index + 1} of ${count}: ${entry.label}`}
        aria-invalid={problem ? true : undefined}
        aria-describedby={problem ? errorId : INSTRUCTIONS_ID}
        value={props.text}
        onChange={({ target }) => props.onChange(target.value.replace(/\D/g, ""))}
      />
      <div className={layout.group}>
        <FieldError id={errorId} silent>
          {problem}
        </FieldError>
        {entry.lines.map(
          ([caption, text]) =>
            text && (
              <p key={caption} className={styles.line}>
                <b>{caption}:</b> {text}
              </p>
            ),
        )}
      </div>
    </Card>
  );
}
