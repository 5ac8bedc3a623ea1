import type { KeyboardEvent } from "react";
import { FormTextField } from "@/authoring/forms/FormTextField";
import { matchesCreatorChord } from "@/authoring/shortcuts/creatorChord";
import { creatorShortcuts } from "@/authoring/shortcuts/creatorShortcuts";

const EDITING_KEYS = [
  "Backspace",
  "Delete",
  "ArrowLeft",
  "ArrowRight",
  "Tab",
  "Home",
  "End",
  "Enter",
];
const REMOVAL_CHORDS = [creatorShortcuts.deleteModule, creatorShortcuts.deleteSubmodule];

function admitWholeMinutes(event: KeyboardEvent<HTMLInputElement>) {
  const digits = event.currentTarget.value === "" ? /^[1-9]$/ : /^\d$/;
  const isAdmitted =
    digits.test(event.key) ||
    EDITING_KEYS.includes(event.key) ||
    REMOVAL_CHORDS.some((chord) => matchesCreatorChord(event, chord));
  if (!isAdmitted) event.preventDefault();
}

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
