import { execFileSync } from "node:child_process";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures.ts";

const row = (page: Page, name: string) => page.getByRole("treeitem", { name, exact: true });
const heading = (page: Page, name: string) => page.getByRole("heading", { name, exact: true });
const openGroups = (page: Page) => page.getByRole("treeitem", { expanded: true });

/** The usage records that reach the server, as kind and item. */
function sentLearningEvents(page: Page): string[] {
  const sent: string[] = [];
  page.on("request", (request) => {
    if (!request.url().endsWith("/learner/events")) return;
    const { events } = request.postDataJSON() as { events: { kind: string; itemId?: string }[] };
    sent.push(...events.map(({ kind, itemId }) => [kind, itemId].filter(Boolean).join(" ")));
  });
  return sent;
}

test("a learner reads the help by tree, F6 and search", async ({ app, page }) => {
  const sent = sentLearningEvents(page);
  await app.startAs("learner");
  await app.activate(page.getByRole("link", { name: "Help & Support" }));
  await expect(heading(page, "Overview")).toBeFocused();
  await app.expectAccessible("help-manual");
  await app.activate(page.getByRole("link", { name: "Download Tovali 2.0 User Manual PDF" }));
  await app.hears("Download complete. Please go to your Downloads folder.");

  await app.press("F6");
  await expect(row(page, "Course Help & Support")).toBeFocused();
  await app.hears(/^Help topics\. Use Up and Down Arrow/);
  await app.press("ArrowRight", "ArrowDown", "ArrowDown", "Enter");
  await expect(heading(page, "How to Register")).toBeFocused();
  await expect(heading(page, "How to Register")).toBeInViewport();
  await app.press("F6");
  await expect(row(page, "How to Register")).toBeFocused();
  await app.press("ArrowDown", "F6");
  await expect(heading(page, "How to Register")).toBeFocused();
  await app.press("F6", "Enter");
  await expect(heading(page, "How to Register")).toBeFocused();

  await app.press("F6", "End", "ArrowRight");
  await expect(openGroups(page)).toHaveText(["General Help & Support"]);
  await app.press("End", "Space");
  await expect(heading(page, "Support & Contact")).toBeFocused();
  await expect(page.getByRole("link", { name: "Call support team" })).toBeInViewport();
  await app.expectAccessible("help-contact");

  const search = page.getByRole("searchbox", { name: "Search help topics" });
  await app.typeInto(search, "zebra");
  await app.hears("No topics found for zebra");
  await app.press("F6");
  await expect(search).toBeFocused();
  await app.typeInto(search, "shortcut");
  await app.hears("3 results found for shortcut");
  await expect(openGroups(page)).toHaveCount(2);
  await page.setViewportSize({ width: 800, height: 600 });
  await app.press("Tab", "End", "Enter");
  await expect(heading(page, "Keyboard Shortcuts / Access Keys")).toBeFocused();
  await expect(heading(page, "Keyboard Shortcuts / Access Keys")).toBeInViewport();
  await app.expectAccessible("help-small");

  await app.typeInto(search, "");
  await expect(openGroups(page)).toHaveText(["General Help & Support"]);
  await app.press("Alt+b");
  await expect(page).toHaveURL(/#\/$/);
  await expect
    .poll(() => sent.filter((event) => /^(help|shortcuts)_/.test(event)), { timeout: 10_000 })
    .toEqual([
      "help_view",
      "help_download help-guides/Tovali_2_0_User_Manual.pdf",
      "shortcuts_view general-help--keyboard-shortcuts",
    ]);
});

test("both guides are saved as tagged PDFs, and a failure is spoken", async ({
  app,
  page,
  server,
  shell,
}) => {
  const link = (name: string) =>
    page.getByRole("link", { name: `Download Tovali 2.0 ${name} PDF` });
  async function save(name: string, fileName: string) {
    await expect(heading(page, "Overview")).toBeFocused();
    await app.activate(link(name));
    await app.hears("Download complete. Please go to your Downloads folder.");
    const file = join(shell.folder("download"), fileName);
    return execFileSync("pdfinfo", ["-struct-text", file], { encoding: "utf8" });
  }

  await app.startAs("creator", "/course-creator/help-and-support");
  const manual = await save("User Manual", "Tovali_2_0_User_Manual.pdf");
  expect(manual).toMatch(/H2.*\s+"How to Register"/);
  expect(manual).toMatch(/LBody.*\s+"• Alt \+ Shift \+ K: Close the Guided Mode panel/);

  await app.press("F6", "ArrowLeft", "ArrowDown", "Enter");
  const notes = await save("Release Notes", "Release_Notes_3rdSeptember.pdf");
  expect(notes).toContain("Version: 2.0.2");
  expect(notes).toContain("support@tovali.example");
  await app.expectAccessible("help-release-notes");

  await server.stop();
  await app.press("Enter");
  await app.hears("Could not download the user manual. Please try again.");
  await expect(link("Release Notes")).toBeFocused();
});
