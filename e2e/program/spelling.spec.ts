import { expect, test } from "../support/program/fixtures.ts";

test.use({ serverOptions: { courses: [] } });

/** Runs in the page: notes each utterance once the web view's synthesiser has begun to say it. */
function watchSpeech(): void {
  const said: object[] = [];
  const speak = speechSynthesis.speak.bind(speechSynthesis);
  Reflect.set(window, "said", said);
  speechSynthesis.speak = (utterance) => {
    const { text, rate } = utterance;
    utterance.addEventListener("start", () => said.push({ text, rate: Number(rate.toFixed(1)) }));
    speak(utterance);
  };
}

test("zoom and rate survive a restart, and Listen speaks the word", async ({ program, server }) => {
  const { main } = program;
  async function openCourse() {
    await program.shows("Learn Spellings");
    await program.activate(/^(Start|Resume) course/);
    await program.shows("Welcome to Your Learning Journey");
  }

  await program.startAs("learner");
  await program.shows("Learn Spellings");
  await server.stop();
  await openCourse();
  await program.press("Alt+G");
  await program.shows("Zoom ( 100% )");
  await program.activate("Zoom In Text");
  await program.activate("Decrease Rate");
  await program.activate("Save settings");
  await program.hears("Settings saved");
  await program.quit();

  await program.start();
  await openCourse();
  expect(await main.evaluate(() => getComputedStyle(document.documentElement).fontSize)).toBe(
    "18px",
  );
  await program.press("Alt+V");
  await program.activate("Continue, press Alt+Right Arrow");
  await program.shows("Missing Consonants");
  await main.evaluate(watchSpeech);
  await program.press("Alt+A");
  await expect
    .poll(() => main.evaluate(() => Reflect.get(window, "said")))
    .toEqual([{ text: "Your word is, TUB", rate: 0.9 }]);
});
