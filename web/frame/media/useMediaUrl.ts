import { useEffect, useState } from "react";
import { getMediaUrl } from "@/data/server/mediaApi";

const ADDRESS = /^(data:|https?:\/\/)/;

/** Where a stored picture can be shown from; nowhere when the look-up of its media key fails. */
export function useMediaUrl(reference: string | undefined): { url?: string; loading: boolean } {
  const trimmed = reference?.trim() || undefined;
  const mediaKey = trimmed && !ADDRESS.test(trimmed) ? trimmed : undefined;
  const [found, setFound] = useState<{ mediaKey: string; url?: string }>();

  useEffect(() => {
    if (!mediaKey) return;
    let isCurrent = true;
    void getMediaUrl(mediaKey)
      .catch(() => undefined)
      .then((url) => isCurrent && setFound({ mediaKey, url }));
    return () => {
      isCurrent = false;
    };
  }, [mediaKey]);

  if (!mediaKey) return { url: trimmed, loading: false };
  return found?.mediaKey === mediaKey ? { url: found.url, loading: false } : { loading: true };
}
