import { useMediaUrl } from "@/frame/media/useMediaUrl";
import { DEFAULT_COURSE_PICTURE, isPlaceholderReference } from "./coursePictures";

/** Resolves a thumbnail reference, which is an address or a media key, to a picture's address. */
export function useThumbnail(
  reference: string | null | undefined,
  { fallback = DEFAULT_COURSE_PICTURE } = {},
): string {
  const picture = isPlaceholderReference(reference) ? undefined : reference?.trim();
  const mediaKey = picture?.startsWith("courses/") ? picture : undefined;
  const uploaded = useMediaUrl(mediaKey).url;
  return (mediaKey ? uploaded : picture) ?? fallback;
}
