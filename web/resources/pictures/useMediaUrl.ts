import { useEffect, useState } from "react";
import { getMediaUrl } from "@/data/server/mediaApi";

/** The address of an uploaded picture; undefined until it is known and when the look-up fails. */
export function useMediaUrl(mediaKey: string | undefined): string | undefined {
  const [found, setFound] = useState<{ mediaKey: string; url: string }>();

  useEffect(() => {
    if (!mediaKey) return;
    let isCurrent = true;
    getMediaUrl(mediaKey).then(
      (url) => isCurrent && setFound({ mediaKey, url }),
      () => {},
    );
    return () => {
      isCurrent = false;
    };
  }, [mediaKey]);

  return found?.mediaKey === mediaKey ? found?.url : undefined;
}
