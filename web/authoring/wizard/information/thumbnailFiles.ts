import excelImage from "@/assets/images/excelImage.webp?no-inline";
import pptImage from "@/assets/images/pptImage.webp?no-inline";
import wordImage from "@/assets/images/wordImage.webp?no-inline";

const MIB = 1024 * 1024;
const MAX_MIB = 5;

/** Tried in this order. */
const SUGGESTIONS = [
  { label: "PowerPoint", url: pptImage },
  { label: "Word", url: wordImage },
  { label: "Excel", url: excelImage },
];

export type SuggestedThumbnail = (typeof SUGGESTIONS)[number];

export function suggestedThumbnailFor(courseName: string): SuggestedThumbnail | undefined {
  return SUGGESTIONS.find(({ label }) => courseName.toLowerCase().includes(label.toLowerCase()));
}

export async function suggestedThumbnailFile({ label, url }: SuggestedThumbnail): Promise<File> {
  const answer = await fetch(url);
  if (!answer.ok) throw new Error(`${url} answered ${answer.status}`);
  const image = await answer.blob();
  const extension = image.type.split("/")[1] || "png";
  return new File([image], `${label.toLowerCase()}-thumbnail.${extension}`, { type: image.type });
}

/** Why a file that the creator chose cannot be a thumbnail; nothing when it can. */
export function thumbnailProblem({ type, size }: Pick<File, "type" | "size">): string | undefined {
  if (type !== "image/jpeg" && type !== "image/png") {
    return "Invalid file type. Only JPG and PNG images are accepted.";
  }
  if (size > MAX_MIB * MIB) {
    return `Image is too large (${(size / MIB).toFixed(1)} MB). Maximum size is ${MAX_MIB} MB.`;
  }
  return undefined;
}
