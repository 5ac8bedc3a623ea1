import { useEffect, useEffectEvent, useRef, useState } from "react";
import { isWebAddress, parseVideoStartTime } from "@/resources/mediaAddress";
import styles from "./VideoPlayer.module.css";

/**
 * Loads the player library on demand, and only for an address that it may play. Not through
 * Suspense, which holds a drawn media element back from the page for a moment: its "ready" and
 * "play" events would fire then, and be lost.
 */
function usePlayerLibrary(isWanted: boolean, onFailure: () => void) {
  const [library, setLibrary] = useState<typeof import("react-player")>();
  const fail = useEffectEvent(onFailure);
  useEffect(() => {
    if (isWanted) import("react-player").then(setLibrary, () => fail());
  }, [isWanted]);
  return library?.default;
}

interface VideoPlayerProps {
  url: string;
  autoPlay?: boolean;
  /** Called once, with the media element or the embedded player's frame when there is one. */
  onPlaybackReady?: (focusTarget: HTMLElement | null) => void;
  onPlayingChange?: (isPlaying: boolean) => void;
}

function focusTargetOf(player: HTMLElement | null): HTMLElement | null {
  if (player instanceof HTMLMediaElement) return player;
  return player?.shadowRoot?.querySelector<HTMLElement>("iframe, video") ?? null;
}

/** Plays one address; give it a new key for another. */
export function VideoPlayer(props: VideoPlayerProps) {
  const { url, autoPlay = false, onPlaybackReady, onPlayingChange } = props;
  const player = useRef<HTMLVideoElement>(null);
  const wasReady = useRef(false);
  const [hasFailed, setHasFailed] = useState(!isWebAddress(url));
  const ReactPlayer = usePlayerLibrary(isWebAddress(url), () => setHasFailed(true));
  // The embedded players take their parameters as an open list, which their types do not cover.
  const [config] = useState<object>(() => ({
    youtube: { modestbranding: 1, rel: 0, autoplay: +autoPlay, iv_load_policy: 3, playsinline: 1 },
    vimeo: { autopause: true, autoplay: autoPlay },
  }));

  function onReady() {
    if (wasReady.current) return;
    wasReady.current = true;
    const startTime = parseVideoStartTime(url);
    if (player.current && startTime > 0) player.current.currentTime = startTime;
    onPlaybackReady?.(focusTargetOf(player.current));
  }

  return (
    <section aria-label="Video Player" className={styles.player}>
      {ReactPlayer && isWebAddress(url) && (
        <ReactPlayer
          ref={player}
          src={url}
          autoPlay={autoPlay}
          config={config}
          width="100%"
          height="100%"
          controls
          playsInline
          onReady={onReady}
          onPlay={() => onPlayingChange?.(true)}
          onPause={() => onPlayingChange?.(false)}
          onEnded={() => onPlayingChange?.(false)}
          onError={() => setHasFailed(true)}
        />
      )}
      {hasFailed && (
        <p role="alert" className={styles.failure}>
          Unable to load video
        </p>
      )}
    </section>
  );
}
