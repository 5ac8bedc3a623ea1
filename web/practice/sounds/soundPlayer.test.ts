import { expect, it } from "vitest";
import { createSoundPlayer } from "./soundPlayer";

it("plays a sound from its start, once however often it is asked for within 300 ms", () => {
  let now = 0;
  const played: string[] = [];
  const createAudio = (source: string) => ({
    currentTime: 5,
    pause() {},
    async play() {
      played.push(`${source} from ${this.currentTime}`);
    },
  });
  const player = createSoundPlayer({ now: () => now, createAudio });

  const asked = ["open", "open", "close"].map((source) => player.play(source));
  now = 299;
  asked.push(player.play("open"));
  now = 300;
  asked.push(player.play("open"));
  player.resetCoalesce();
  asked.push(player.play("open"));

  expect(asked).toEqual([true, false, true, false, true, true]);
  expect(played).toEqual(["open from 0", "close from 0", "open from 0", "open from 0"]);
});

it("keeps a refusal to play, or a missing audio device, from its caller", async () => {
  const refusing = createSoundPlayer({
    createAudio: () => ({ currentTime: 0, pause() {}, play: () => Promise.reject("not allowed") }),
  });
  const broken = createSoundPlayer({
    createAudio: () => {
      throw new Error("no audio device");
    },
  });
  expect([refusing.play("open"), broken.play("open")]).toEqual([true, true]);
});
