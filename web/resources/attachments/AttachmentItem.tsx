import { Download, Eye, FileText, Music, Video } from "lucide-react";
import { useId } from "react";
import type { LearningEvent } from "@/data/learning-events/learningEvent";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import type { ChapterAttachment } from "@/data/records/course";
import { Button } from "@/frame/controls/Button";
import { useMediaUrl } from "@/frame/media/useMediaUrl";
import { showToast } from "@/frame/toast/showToast";
import { isVideoHostLink } from "@/resources/mediaAddress";
import type { ChapterPlace } from "@/resources/resourceEvents";
import styles from "./AttachmentItem.module.css";
import { downloadAttachment, playbackAddressOf, viewAttachment } from "./attachmentActions";
import { attachmentKindLabel, attachmentTypeLabel, formatFileSize } from "./attachmentLabels";
import { PlayButton } from "./PlayButton";

const NOT_DOWNLOADABLE =
  "This is a YouTube, Vimeo, or Google Drive link, not a direct file, so it can't be downloaded.";

const ICONS = { document: FileText, audio: Music, video: Video };

export type PlayHandler = (url: string, returnFocusTo: HTMLElement, event: LearningEvent) => void;

interface AttachmentItemProps extends ChapterPlace {
  attachment: ChapterAttachment;
  onPlayVideo?: PlayHandler;
}

export function AttachmentItem(props: AttachmentItemProps) {
  const { attachment, courseId, chapterId, onPlayVideo } = props;
  const { id: itemId, type } = attachment;
  const titleId = useId();
  const thumbnail = useMediaUrl(type === "video" ? attachment.thumbnailKey : undefined).url;
  const Icon = ICONS[type] ?? Video;
  const kindLabel = attachmentKindLabel(attachment);
  const title = attachment.title || attachment.fileName || kindLabel;
  const details = [attachmentTypeLabel(attachment), formatFileSize(attachment.sizeBytes)];

  async function play(returnFocusTo: HTMLElement) {
    const url = await playbackAddressOf(attachment);
    const kind = type === "audio" ? "audio_play" : "video_play";
    if (url) onPlayVideo?.(url, returnFocusTo, { kind, courseId, chapterId, itemId });
  }

  function view() {
    trackLearningEvent({ kind: "document_open", courseId, chapterId, itemId });
    void viewAttachment(attachment, courseId);
  }

  return (
    <div className={styles.item}>
      <span className={styles.picture}>
        {thumbnail ? <img src={thumbnail} alt="" /> : <Icon aria-hidden />}
      </span>
      <div className={styles.text}>
        <p id={titleId} className={styles.title}>
          {title.trim().toLowerCase() !== kindLabel.toLowerCase() && (
            <span className="sr-only">{kindLabel}, </span>
          )}
          {title}
        </p>
        <p className={styles.details}>{details.filter(Boolean).join(" | ")}</p>
      </div>
      <div className={styles.actions}>
        {type !== "document" && onPlayVideo && <PlayButton describedBy={titleId} onPlay={play} />}
        {type === "document" && (
          <Button size="sm" icon={<Eye aria-hidden />} aria-describedby={titleId} onClick={view}>
            View
          </Button>
        )}
        <DownloadButton attachment={attachment} titleId={titleId} />
      </div>
    </div>
  );
}

function DownloadButton({
  attachment,
  titleId,
}: {
  attachment: ChapterAttachment;
  titleId: string;
}) {
  const reasonId = useId();
  const look = { size: "sm", variant: "secondary", icon: <Download aria-hidden /> } as const;

  if (attachment.mediaKey || !isVideoHostLink(attachment.url)) {
    return (
      <Button {...look} aria-describedby={titleId} onClick={() => downloadAttachment(attachment)}>
        Download
      </Button>
    );
  }
  return (
    <>
      <Button
        {...look}
        aria-disabled
        aria-label="Download unavailable"
        aria-describedby={reasonId}
        onClick={() => showToast("plain", NOT_DOWNLOADABLE, { announce: "assertive" })}
      >
        Download
      </Button>
      <span id={reasonId} hidden>
        {NOT_DOWNLOADABLE}
      </span>
    </>
  );
}
