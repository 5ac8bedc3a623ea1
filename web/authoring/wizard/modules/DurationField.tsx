import { FormTextField } from "@/authoring/forms/FormTextField";
import { wholeNumberKeys } from "@/authoring/forms/wholeNumberKeys";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";

const admitWholeMinutes = wholeNumberKeys([
  creatorShortcuts.deleteModule,
  creatorShortcuts.deleteSubmodule,
]);

export function DurationField({
  name,
  requiredMessage,
}: {
  name: string;
  requiredMessage: string;
}) {
  return (
    <FormTextField
      name={name}
      label="Duration (in minutes)"
      placeholder="Enter duration"
      type="number"
      min={1}
      step={1}
      rules={{ required: requiredMessage }}
      onKeyDown={admitWholeMinutes}
    />
  );
}
