import { useState } from "react";
import { COURSE_PLACEHOLDER_PICTURE } from "./coursePictures";
import { useThumbnail } from "./useThumbnail";

interface Props {
  thumbnailUrl?: string;
  alt: string;
  className?: string;
  loading?: "lazy" | "eager";
}

/** A course's, chapter's or video's picture; the placeholder stands in when there is none. */
export function CardThumbnail({ thumbnailUrl, alt, className, loading = "lazy" }: Props) {
  const address = useThumbnail(thumbnailUrl, { fallback: COURSE_PLACEHOLDER_PICTURE });
  const [brokenAddress, setBrokenAddress] = useState<string>();
  return (
    <img
      src={address === brokenAddress ? COURSE_PLACEHOLDER_PICTURE : address}
      alt={alt}
      className={className}
      loading={loading}
      decoding="async"
      draggable={false}
      onError={() => setBrokenAddress(address)}
    />
  );
}
