import layout from "@/authoring/forms/formLayout.module.css";
import { Choice } from "@/frame/forms/Choice";
import { FieldHint } from "@/frame/forms/FieldHint";

interface ExplainedCheckboxProps {
  id: string;
  label: string;
  help: string;
  checked: boolean;
  disabled?: boolean;
  onChange: (checked: boolean) => void;
}

export function ExplainedCheckbox({ label, help, onChange, ...input }: ExplainedCheckboxProps) {
  const helpId = `${input.id}-help`;
  return (
    <div className={layout.group}>
      <Choice
        {...input}
        type="checkbox"
        aria-describedby={helpId}
        onChange={({ target }) => onChange(target.checked)}
      >
        {label}
      </Choice>
      <FieldHint id={helpId}>{help}</FieldHint>
    </div>
  );
}
