import { useState } from "react";
import type { ChapterVideo } from "@/data/records/course";
import { isModalDialogOpen } from "@/frame/dialog/isModalDialogOpen";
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
  // A shortcut may switch to another video, but not start one over some other dialog.
  useVideoShortcuts(chapterVideos, {
    onPlay: (url) => {
      if (request || !isModalDialogOpen()) onPlay(url);
    },
  });

  return (
    <section>
      <h2>Videos</h2>
      <VideoGrid videos={chapterVideos} onPlay={onPlay} />
      <VideoPlayerModal request={request} onClose={() => setRequest(null)} />
    </section>
  );
}
