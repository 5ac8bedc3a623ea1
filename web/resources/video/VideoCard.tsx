import { Play } from "lucide-react";
import type { ChapterVideo } from "@/data/records/course";
import { classNames } from "@/frame/styles/classNames";
import { CardThumbnail } from "@/resources/pictures/CardThumbnail";
import styles from "./VideoCard.module.css";

interface VideoCardProps {
  video: ChapterVideo;
  /** From 0; it gives the card its shortcut. */
  index: number;
  onPlay: (url: string) => void;
  density?: "comfortable" | "compact";
}

export function VideoCard({ video, index, onPlay, density = "comfortable" }: VideoCardProps) {
  const number = index + 1;
  const title = video.title || `Video ${number}`;
  return (
    <button
      type="button"
      aria-label={`Play video: ${title}. Shortcut: Control+${number}`}
      className={classNames(styles.card, density === "compact" && styles.compact)}
      onClick={() => onPlay(video.url)}
    >
      <span className={styles.picture}>
        <CardThumbnail thumbnailUrl={video.thumbnail} alt="" />
        <Play aria-hidden />
      </span>
      <span aria-hidden="true" className={styles.caption}>
        <strong>{title}</strong>
        <span>Press Ctrl+{number} to play the video</span>
      </span>
    </button>
  );
}
