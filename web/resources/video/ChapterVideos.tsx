import { useState } from "react";
import type { ChapterVideo } from "@/data/records/course";
import { type ChapterPlace, videoPlayEvent } from "@/resources/resourceEvents";
import { useVideoShortcuts } from "./useVideoShortcuts";
import { VideoGrid } from "./VideoGrid";
import { VideoPlayerModal } from "./VideoPlayerModal";
import type { VideoRequest } from "./videoRequest";

interface ChapterVideosProps extends ChapterPlace {
  chapterVideos: readonly ChapterVideo[];
}

/** A chapter's videos with their shortcuts and their own player dialog. */
export function ChapterVideos({ chapterVideos, ...place }: ChapterVideosProps) {
  const [request, setRequest] = useState<VideoRequest | null>(null);
  const onPlay = (url: string) =>
    setRequest({ url, autoPlay: true, learningEvent: videoPlayEvent(url, place) });
  useVideoShortcuts(chapterVideos, { onPlay });

  return (
    <section>
      <h2>Videos</h2>
      <VideoGrid videos={chapterVideos} onPlay={onPlay} />
      <VideoPlayerModal request={request} onClose={() => setRequest(null)} />
    </section>
  );
}
