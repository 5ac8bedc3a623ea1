const COALESCE_MS = 300;

type Playable = Pick<HTMLMediaElement, "pause" | "play" | "currentTime">;

interface SoundPlayerOptions {
  /** A sound asked for again within this time is played only once. */
  coalesceMs?: number;
  now?: () => number;
  createAudio?: (source: string) => Playable;
}

export interface SoundPlayer {
  /** False, and nothing is played, when the same sound was played only just now. Never fails. */
  play(source: string): boolean;
  resetCoalesce(): void;
}

export function createSoundPlayer({
  coalesceMs = COALESCE_MS,
  now = () => performance.now(),
  createAudio = (source) => new Audio(source),
}: SoundPlayerOptions = {}): SoundPlayer {
  const playedAt = new Map<string, number>();
  const audios = new Map<string, Playable>();

  async function restart(source: string): Promise<void> {
    const audio = audios.get(source) ?? createAudio(source);
    audios.set(source, audio);
    audio.pause();
    audio.currentTime = 0;
    await audio.play();
  }

  return {
    play(source) {
      const last = playedAt.get(source);
      if (last !== undefined && now() - last < coalesceMs) return false;
      playedAt.set(source, now());
      // A machine may have no audio device, and a page may not be allowed to play yet.
      restart(source).catch(() => {});
      return true;
    },
    resetCoalesce: () => playedAt.clear(),
  };
}

/** One player for the whole page, so that two parts asking for one sound at once play it once. */
const pagePlayer = createSoundPlayer();

export function playSound(source: string): void {
  pagePlayer.play(source);
}
