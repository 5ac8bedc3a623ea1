import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures.ts";

const button = (page: Page, name: string) => page.getByRole("button", { name });
const sidebarLink = (page: Page, name: string) =>
  page.getByRole("navigation", { name: "Main navigation" }).getByRole("link", { name });
const firstHeading = (page: Page) => page.locator("#content").getByRole("heading").first();

test("the skip link, the sidebar, the profile menu and F1 all work by keys", async ({
  app,
  page,
}) => {
  await app.startAs("learner");
  await expect(page.getByText("Computer Basics").first()).toBeVisible();
  // A start with a stored session leaves the focus where a sign-in would.
  await expect(page.getByRole("link", { name: "Skip to main content" })).toBeFocused();

  await app.activate(page.getByRole("link", { name: "Skip to main content" }));
  await expect(firstHeading(page)).toBeFocused();

  await app.activate(button(page, "Collapse sidebar"));
  await expect(button(page, "Expand sidebar")).toBeFocused();
  await app.press("Tab");
  await expect(sidebarLink(page, "Courses")).toBeFocused();

  await app.activate(button(page, "Profile menu"));
  await app.press("ArrowUp");
  await expect(page.getByRole("menuitem", { name: "Logout" })).toBeFocused();
  await app.expectAccessible("profile-menu");
  await app.press("Escape");
  await expect(button(page, "Profile menu")).toBeFocused();

  await app.tabTo(page.getByRole("searchbox"));
  await app.press("F1", "F1");
  const sheet = page.getByRole("dialog", { name: "Keyboard shortcuts" });
  await expect(sheet).toBeFocused();
  await expect(sheet.getByRole("listitem")).toHaveCount(35);
  await app.press("Tab");
  await expect(button(page, "Close, shortcut Escape")).toBeFocused();
  await app.press("Tab");
  await expect(sheet.getByRole("region", { name: "Keyboard shortcuts" })).toBeFocused();
  await app.expectAccessible("keyboard-help");
  await app.press("Escape");
  await expect(page.getByRole("searchbox")).toBeFocused();
});

test("in a small window the sidebar is a menu that holds the focus", async ({ app, page }) => {
  await page.setViewportSize({ width: 800, height: 600 });
  await app.startAs("learner");
  await expect(page.getByText("Computer Basics").first()).toBeVisible();

  await app.activate(button(page, "Open navigation menu"));
  await expect(button(page, "Close navigation menu")).toBeFocused();
  await app.press("Shift+Tab");
  await expect(sidebarLink(page, "Help & Support")).toBeFocused();
  await app.expectAccessible("navigation-menu");
  await app.press("Escape");
  await expect(button(page, "Open navigation menu")).toBeFocused();
});

test("the theme follows the system until chosen; it and the language survive a restart", async ({
  app,
  page,
}) => {
  const html = page.locator("html");
  await app.startAs("learner");
  await expect(page.getByText("Computer Basics").first()).toBeVisible();
  await page.emulateMedia({ colorScheme: "dark" });
  await expect(html).toHaveClass("dark");
  await page.emulateMedia({ colorScheme: "light" });
  await app.activate(button(page, "Switch to dark mode"));
  await page.evaluate(() => localStorage.setItem("appLanguage", "hi"));

  await app.start();
  await expect(sidebarLink(page, "प्रोफ़ाइल सेटिंग")).toBeVisible();
  await expect(page.getByRole("link", { name: "मुख्य सामग्री पर जाएँ" })).toBeFocused();
  await expect(button(page, "Switch to light mode")).toHaveAttribute("aria-pressed", "true");
  await expect(html).toHaveAttribute("lang", "en");

  // Without any of the bundle, what shows is the first paint.
  await page.route("**/*.js", (route) => route.abort());
  await app.start();
  await expect(page.locator("body")).toHaveCSS("background-color", "rgb(11, 18, 32)");
});

for (const { account, from, to } of [
  { account: null, from: "/", to: "/login" },
  { account: "learner", from: "/course-creator", to: "/" },
  { account: "creator", from: "/", to: "/course-creator" },
] as const) {
  test(`${account ?? "nobody"} at ${from} is sent to ${to}`, async ({ app, page }) => {
    await (account ? app.startAs(account, from) : app.start(from));
    await expect(page).toHaveURL((url) => url.hash === `#${to}`);
  });
}

test("a path without a screen says so and leads home", async ({ app, page, shell }) => {
  await app.startAs("learner");
  await expect(page.getByText("Computer Basics").first()).toBeVisible();
  await page.goto("/#/settings");
  await app.hears("Page not found. Use the button to go back.");
  await expect(page.getByRole("heading", { name: "Page not found" })).toBeFocused();
  expect(shell.callsOf("plugin:window|set_title").at(-1)?.value).toBe("Page not found");
  await app.expectAccessible("not-found");

  await app.activate(button(page, "Go to home").last());
  await app.hears(/^Course$/);
  await expect(page.locator("#main-content :focus")).toHaveCount(1);
});

test("each new page is announced and takes the focus", async ({ app, page }) => {
  await app.startAs("creator", "/course-creator");
  const entry = page
    .getByRole("navigation", { name: "Course Creator Navigation" })
    .getByRole("button", { name: "Course Management" });
  await app.activate(entry);

  await app.hears(/^Course Management$/);
  await expect(page.locator("#main-content :focus")).toHaveCount(1);
  await expect(entry).toHaveAttribute("aria-current", "page");
});

test("a screen that fails leads home, where the focus is placed again", async ({ app, page }) => {
  await page.route("**/AttemptHistoryPage-*.js", (route) => route.abort());
  await app.startAs("learner");
  await expect(page.getByText("Computer Basics").first()).toBeVisible();
  await app.activate(sidebarLink(page, "Attempt History"));
  await expect(page.getByRole("heading", { name: "Something went wrong" })).toBeFocused();

  await app.activate(button(page, "Go home"));
  await expect(page.locator("#main-content :focus")).toHaveCount(1);
});

test("after a failure that takes the application down, the window still closes", async ({
  app,
  page,
  shell,
}) => {
  await page.route("**/DesktopFeatures-*.js", (route) => route.abort());
  await app.start("/login");
  await expect(page.getByRole("heading", { name: "Something went wrong" })).toBeFocused();
  await app.expectAccessible("error-page");

  await shell.emit("app-close-requested");
  await expect.poll(() => shell.callsOf("close_window").length).toBe(1);
});

test("at most 1 MB of script is fetched for the sign-in screen", async ({ app, page }) => {
  await app.start("/login");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();

  const bytes = await page.evaluate(() =>
    (performance.getEntriesByType("resource") as PerformanceResourceTiming[])
      .filter(({ name }) => name.endsWith(".js"))
      .reduce((sum, script) => sum + script.decodedBodySize, 0),
  );
  console.log(`Script before sign-in: ${Math.round(bytes / 1000)} kB`);
  expect(bytes).toBeLessThanOrEqual(1_000_000);
});
