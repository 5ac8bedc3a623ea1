const COALESCE_MS = 300;

const sounds = new Map<string, { audio: HTMLAudioElement; playedAt: number }>();

/** Plays a sound from its start, unless it has only just been played. Never fails. */
export function playSound(source: string): void {
  const sound = sounds.get(source) ?? { audio: new Audio(source), playedAt: -Infinity };
  if (performance.now() - sound.playedAt < COALESCE_MS) return;
  sounds.set(source, { ...sound, playedAt: performance.now() });
  // A machine may have no audio device, and a page may not be allowed to play yet.
  restart(sound.audio).catch(() => {});
}

async function restart(audio: HTMLAudioElement): Promise<void> {
  audio.pause();
  audio.currentTime = 0;
  await audio.play();
}
