import { existsSync } from "node:fs";
import { stat } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "../support/program/fixtures.ts";

test("quick requests speak once, and the text is spoken, never run", async ({
  program,
  desktop,
}) => {
  // The real synthesiser, writing to a file for want of a sound card.
  await desktop.installProgram(
    "espeak-ng",
    'tee -a "$HOME/spoken" | /usr/bin/espeak-ng -w "$HOME/speech.wav" "$@"',
  );
  await program.start();
  const finished = await program.main.record("speech_finished");

  const text = "--help \"; touch ran; $(touch ran) `touch ran` \\ don't";
  await program.main.invoke("plugin:speech|set_current_instruction", { text });
  await program.main.evaluate(() => {
    const request = () =>
      globalThis.__TOVALI_HOST__?.invoke("plugin:speech|speak_current_instruction", {});
    return Promise.all([request(), request(), request()]);
  });

  await expect.poll(() => finished).toEqual([null]);
  expect(await desktop.linesOf("spoken")).toEqual([text.replace("'", " ")]);
  expect((await stat(join(desktop.home, "speech.wav"))).size).toBeGreaterThan(50_000);
  expect(existsSync(join(desktop.home, "ran"))).toBe(false);
});

test("cancelling and closing end the process, and a failing one is an error", async ({
  program,
  desktop,
}) => {
  await desktop.installProgram(
    "espeak-ng",
    'grep -q fail && exit 3; echo $$ >>"$HOME/speakers"; exec sleep 600',
  );
  await program.start();
  const errors = await program.main.record("speech_error");
  const speakers = async () =>
    (await desktop.linesOf("speakers")).map((pid) => existsSync(`/proc/${pid}`));
  const speak = (text: string) => program.main.invoke("plugin:speech|speak", { text });

  await speak("a long instruction");
  await expect.poll(speakers).toEqual([true]);
  expect(await program.main.invoke("plugin:speech|is_speaking")).toBe(true);
  await program.main.invoke("plugin:speech|cancel_speech");
  expect(await speakers()).toEqual([false]);

  await speak("fail");
  await expect.poll(() => errors).toEqual(["Speech command failed with exit code 3"]);

  await speak("another one");
  await expect.poll(speakers).toEqual([false, true]);
  await program.quit();
  expect(await speakers()).toEqual([false, false]);
});
