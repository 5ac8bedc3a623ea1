import type { PayloadExercise } from "@/data/records/coursePayload";

export function exerciseKindLabel({ type, uiType, data }: PayloadExercise) {
  const isAction =
    type === "actionBased" ||
    uiType === "actionBased" ||
    data.template === "system-action" ||
    data.custom?.isActionBased === true;
  if (isAction) return "Action";
  const isDynamic =
    type === "dynamicAnswer" ||
    uiType === "dynamic_desktop_count" ||
    data.template === "dynamic-answer" ||
    data.templateData?.answerSource;
  return isDynamic ? "Dynamic" : "Conceptual";
}

export const optionMarker = (index: number) => "abcde"[index] ?? String(index + 1);

/** Tried in order. */
const FILE_TYPES = [
  { pattern: /video|mp4|mov/i, label: "Video", colour: "blue" },
  { pattern: /pdf/i, label: "PDF", colour: "red" },
  { pattern: /doc/i, label: "DOC", colour: "blue" },
  { pattern: /audio|mp3|wav/i, label: "Audio", colour: "purple" },
  { pattern: /image|png|jpg/i, label: "Image", colour: "green" },
] as const;

export function fileTypeLabel(type = "") {
  const known = FILE_TYPES.find(({ pattern }) => pattern.test(type));
  return known ?? ({ label: type.toUpperCase() || "File", colour: "neutral" } as const);
}

export const isViewable = (type = "") => /pdf|image|png|jpe?g/i.test(type);
