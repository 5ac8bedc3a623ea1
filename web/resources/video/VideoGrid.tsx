import type { ComponentProps } from "react";
import type { ChapterVideo } from "@/data/records/course";
import { VideoCard } from "./VideoCard";
import styles from "./VideoGrid.module.css";

interface VideoGridProps extends Pick<ComponentProps<typeof VideoCard>, "onPlay" | "density"> {
  videos: readonly ChapterVideo[];
}

export function VideoGrid({ videos, ...card }: VideoGridProps) {
  return (
    <div role="presentation" className={styles.grid}>
      {videos.map((video, index) => (
        <VideoCard key={index} video={video} index={index} {...card} />
      ))}
    </div>
  );
}
