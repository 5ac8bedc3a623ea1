import { X } from "lucide-react";
import { type RefObject, useEffect, useRef, useState } from "react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import { IconButton } from "@/frame/controls/IconButton";
import { markAsModal } from "@/frame/dialog/Dialog";
import { focusNow } from "@/frame/focus/moveFocus";
import { useRestoreFocus } from "@/frame/focus/useRestoreFocus";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { isWebAddress } from "@/resources/mediaAddress";
import { type PlaybackRecord, startPlaybackRecord } from "./playbackRecord";
import { useVideoEscape } from "./useVideoEscape";
import { VideoPlayer } from "./VideoPlayer";
import styles from "./VideoPlayerModal.module.css";
import type { VideoRequest } from "./videoRequest";

interface VideoPlayerModalProps {
  /** The dialog is open while there is one. */
  request: VideoRequest | null;
  onClose: () => void;
  /** Takes the focus afterwards, in place of the element that had it before. */
  returnFocusRef?: RefObject<HTMLElement | null>;
}

export function VideoPlayerModal({ request, onClose, returnFocusRef }: VideoPlayerModalProps) {
  // When the shell closes the dialog, the library's own return can find the page still inert.
  useRestoreFocus(request !== null, returnFocusRef);
  if (!request) return null;
  return (
    <ModalOverlay isOpen isDismissable onOpenChange={() => onClose()} className={styles.overlay}>
      <Modal className={styles.panel}>
        <Dialog ref={markAsModal} aria-label="Video player" className={styles.dialog}>
          <Playback key={request.url} request={request} onClose={onClose} />
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}

function Playback({ request, onClose }: { request: VideoRequest; onClose: () => void }) {
  const waitingPlace = useRef<HTMLDivElement>(null);
  const record = useRef<PlaybackRecord>(null);
  const [learningEvent] = useState(request.learningEvent);
  const [isReady, setIsReady] = useState(!isWebAddress(request.url));
  useVideoEscape(onClose);

  // Nothing is read out over the start of the sound while the player loads.
  useEffect(() => focusNow(waitingPlace.current), []);

  useEffect(() => {
    const playback = startPlaybackRecord(learningEvent ?? { kind: "video_play" });
    record.current = playback;
    return () => trackLearningEvent(playback.close());
  }, [learningEvent]);

  return (
    <>
      <div ref={waitingPlace} tabIndex={-1} className="suppress-tabindex-focus" />
      <VideoPlayer
        url={request.url}
        autoPlay={request.autoPlay}
        onPlaybackReady={(focusTarget) => {
          focusNow(focusTarget);
          setIsReady(true);
        }}
        onPlayingChange={(isPlaying) => record.current?.setPlaying(isPlaying)}
      />
      <ShortcutTooltip
        content="Close (Escape)"
        exposeShortcutToScreenReader
        className={styles.corner}
      >
        <IconButton
          icon={<X />}
          label="Close"
          tabIndex={isReady ? 0 : -1}
          className={styles.close}
          onClick={() => onClose()}
        />
      </ShortcutTooltip>
    </>
  );
}
