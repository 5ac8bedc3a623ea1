import type { LearningEvent } from "@/data/learning-events/learningEvent";

export interface PlaybackRecord {
  setPlaying(isPlaying: boolean): void;
  /** The event for this opening, with the time really played. */
  close(): LearningEvent;
}

export function startPlaybackRecord(event: LearningEvent): PlaybackRecord {
  const openedAt = Date.now();
  let firstPlayedAt: number | undefined;
  let playingSince: number | undefined;
  let playedMs = 0;

  function setPlaying(isPlaying: boolean) {
    if (isPlaying) {
      playingSince ??= Date.now();
      firstPlayedAt ??= playingSince;
    } else if (playingSince !== undefined) {
      playedMs += Math.max(0, Date.now() - playingSince);
      playingSince = undefined;
    }
  }

  return {
    setPlaying,
    close() {
      setPlaying(false);
      return firstPlayedAt === undefined
        ? { ...event, occurredAt: new Date(openedAt) }
        : { ...event, durationMs: playedMs, occurredAt: new Date(firstPlayedAt) };
    },
  };
}
