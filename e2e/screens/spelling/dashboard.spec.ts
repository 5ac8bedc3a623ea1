import { expect, test } from "../../support/fixtures.ts";
import { SpellingSteps } from "../../support/steps/spelling.ts";

test("search, suggestions and achievements keep track of the focus", async ({
  app,
  page,
  server,
}) => {
  const spelling = new SpellingSteps(page, app);
  const search = page.getByRole("searchbox", { name: "Module search" });
  const results = page.getByRole("dialog", { name: "Search result for" });
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();
  await app.expectAccessible("spelling-dashboard");

  await app.press("Alt+q");
  await expect(search).toBeFocused();
  await page.keyboard.type("self\n");
  await expect(results).toHaveAccessibleDescription("No results found.");
  await app.press("Escape");
  await expect(search).toBeFocused();
  await app.typeInto(search, "LIFE\n");
  await expect(results).toBeFocused();
  await app.press("ArrowDown", "ArrowDown", "Enter");
  await expect(spelling.button("Life Skills topic Level One")).toBeFocused();

  await app.typeInto(search, "t\n");
  await app.expectAccessible("spelling-search");
  await app.activate(spelling.button("Level Two module"));
  await expect(results).toBeHidden();
  await app.expectAccessible("spelling-mode");
  await app.press("Escape");
  await expect(results).toBeFocused();
  await app.press("Escape");
  await expect(search).toBeFocused();
  await app.activate(spelling.button("Learn Spellings Dashboard"));
  await expect(spelling.button("module Education")).toBeFocused();

  await app.activate(spelling.button("Achievements"));
  await expect(page.getByRole("tabpanel")).toContainText("You haven't earned any badges yet.");
  await app.activate(page.getByRole("tab", { name: "Badges Earned" }), "ArrowRight");
  await expect(page.getByRole("tabpanel").getByRole("listitem")).toHaveCount(18);
  await app.expectAccessible("spelling-achievements");
  await app.press("Escape");
  await expect(spelling.button("Achievements")).toBeFocused();

  await app.press("Alt+u");
  await expect(spelling.button(/module$/)).toHaveCount(6);
  await app.expectAccessible("spelling-suggestions");
  await app.activate(spelling.button(/module$/).first());
  await app.activate(spelling.button("Test mode"));
  await expect(spelling.button("Chapter 10 of")).toBeVisible();
  await expect(spelling.content).toBeFocused();
  expect(await spelling.storedData()).toMatchObject({
    mode: "test",
    stateOfDashboard: "suggestion",
  });
});

/** Runs in the page: three voices, which the test can take away across a restart. */
function installVoices(): void {
  const voices = [
    { name: "Plain", lang: "en-GB" },
    { name: "Indian", lang: "en-IN" },
    { name: "Cloud Online", lang: "en-IN" },
  ];
  speechSynthesis.getVoices = () =>
    localStorage.noVoices ? [] : (voices as SpeechSynthesisVoice[]);
}

test("settings outlast an unusable voice and a restart without voices", async ({
  app,
  page,
  server,
}) => {
  const spelling = new SpellingSteps(page, app);
  const voice = page.getByRole("combobox");
  await page.setViewportSize({ width: 800, height: 600 });
  await page.addInitScript(installVoices);
  await spelling.beginOffline(server);
  await spelling.skipSelfEvaluation();

  await app.press("Alt+g");
  await app.activate(spelling.button("Zoom Out Text"));
  await app.hears("Minimum zoom level one hundred percent reached");
  await app.press("ArrowDown", "Enter", "Enter");
  await app.hears("Zoom level is 120%");
  await app.activate(spelling.button("Decrease Rate"));
  await app.hears("Rate is now 0.9");
  await expect(voice).toHaveText("Indian");
  await app.activate(voice, "ArrowUp");
  await app.hears("Plain selected");
  await app.activate(spelling.button("Save settings"));
  await app.hears("Settings saved");
  await app.press("Shift+Tab", "Shift+Tab");
  await app.press("Alt+ArrowDown");
  await expect(page.getByRole("option", { name: "Plain (en-GB)" })).toBeFocused();
  await app.expectAccessible("spelling-settings");
  await app.press("Escape");
  await expect(voice).toBeFocused();
  await app.press("Enter", "Shift+Tab", "Enter");
  await expect(voice).toHaveText("Cloud Online");
  await app.press("Escape");
  await expect(spelling.button("Learn Spellings settings")).toBeFocused();

  const settings = { currentFontSize: 20, rate: 0.9, selectedVoice: "Indian" };
  await expect.poll(() => spelling.storedData()).toMatchObject({ settings });
  await page.evaluate(() => localStorage.setItem("noVoices", "yes"));
  await spelling.restart();
  await expect(page.locator("html")).toHaveCSS("font-size", "20px");
  await app.expectAccessible("spelling-zoomed");
});
