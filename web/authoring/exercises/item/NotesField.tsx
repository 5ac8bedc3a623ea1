import type { ItemPath } from "@/authoring/exercises/itemPaths";
import { FormTextAreaField } from "@/authoring/forms/FormTextAreaField";

interface NotesFieldProps {
  path: ItemPath;
  placeholder?: string;
}

export function NotesField({ path, placeholder = "Enter notes here" }: NotesFieldProps) {
  return <FormTextAreaField name={`${path}.notes`} label="Notes" placeholder={placeholder} />;
}
