import { fieldRules } from "@/authoring/exercises/checks/fieldRules";
import type { ItemPath } from "@/authoring/exercises/itemPaths";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";

export function ShortAnswerEditor({ path }: { path: ItemPath }) {
  return (
    <FormTextAreaField
      name={`${path}.answer`}
      label="Answer"
      placeholder="Enter expected answer or answer guidelines"
      rules={fieldRules.answer}
    />
  );
}
