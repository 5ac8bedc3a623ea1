import { readFileSync } from "node:fs";
import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { button, expectRoute, field } from "../../support/steps/account.ts";

const PICTURE = readFileSync("server/samples/media/samples/computer-basics.webp");

const list = (page: Page, name: string) => page.getByRole("combobox", { name, exact: true });

async function choose(app: AppDriver, page: Page, name: string, option: string) {
  await app.tabTo(list(page, name));
  await page.keyboard.type(option);
}

async function upload(app: AppDriver, page: Page, mimeType: string, buffer: Buffer) {
  const chooser = page.waitForEvent("filechooser");
  await app.activate(button(page, "Upload profile picture"));
  await (await chooser).setFiles({ name: "me.webp", mimeType, buffer });
}

test("a typed name survives a picture and a change to Hindi, and all survive a restart", async ({
  app,
  page,
}) => {
  await app.startAs("learner", "/profile");
  await app.hears("Profile page loaded. Profile is 29% complete.");
  await app.activate(button(page, "Edit profile"));
  await app.hears("Edit profile page loaded.");
  await app.typeInto(field(page, "Name"), "Asha Rao");
  await choose(app, page, "Gender", "F");
  await app.typeInto(field(page, "Phone Number"), "919876543210");

  await upload(app, page, "text/plain", PICTURE);
  await app.hears("Please select an image file");
  await upload(app, page, "image/webp", Buffer.alloc(5 * 1024 * 1024 + 1));
  await app.hears("Image must be 5 MB or smaller.");
  await upload(app, page, "image/webp", PICTURE);
  await app.hears("Profile picture updated.");
  await expect(page.getByRole("img", { name: /'s profile$/ })).toHaveJSProperty("complete", true);
  await expect(button(page, "Upload profile picture")).toBeFocused();
  await expect(page.getByRole("progressbar", { name: "Profile completion: 57%" })).toBeVisible();
  await app.expectAccessible("profile-editor");

  const catalogInHindi = page.waitForResponse(/language=hi/);
  await app.activate(list(page, "Select Language"), "ArrowDown");
  await app.press("ArrowDown");
  await catalogInHindi;
  await expect(list(page, "भाषा चुनें")).toBeFocused();
  await expect(field(page, "नाम")).toHaveValue("Asha Rao");
  await expect(button(page, "बदलाव सहेजें")).toBeEnabled();
  await app.activate(button(page, "बदलाव सहेजें"));
  await app.hears("प्रोफ़ाइल अपडेट हो गई!");
  await expectRoute(page, "/profile");

  await app.start("/profile");
  await expect(page.getByRole("img", { name: "Asha Rao profile" })).toBeVisible();
  await expect(page.getByRole("definition")).toContainText([
    "Asha Rao",
    "+91 9876543210",
    "Female",
    "हिन्दी",
  ]);
  await app.expectAccessible("profile");
  await app.press("Alt+b");
  await expect(page.getByText("कीबोर्ड से परिचय").first()).toBeVisible();
});

test("a creator's save stops at a missing field and at a day that does not exist", async ({
  app,
  page,
}) => {
  await page.setViewportSize({ width: 800, height: 600 });
  await app.startAs("creator", "/course-creator/profile-settings/edit");
  await expect(page.getByRole("heading", { level: 1, name: "Profile" })).toBeFocused();
  await app.activate(button(page, "Save Changes"));
  await expect(list(page, "Gender")).toBeFocused();
  await choose(app, page, "Gender", "O");
  await app.typeInto(field(page, "Phone Number"), "9876543210");
  await choose(app, page, "Date", "31");
  await choose(app, page, "Month", "04");
  await choose(app, page, "Year", "2000");

  await app.activate(button(page, "Save Changes"));
  await app.hears("your date of birth was not changed");
  await expect(list(page, "Date")).toBeFocused();
  await app.expectAccessible("profile-editor-small");
  await app.press("ArrowUp");
  await app.activate(button(page, "Save Changes"));

  await expectRoute(page, "/course-creator/profile-settings");
  await expect(page.getByText("30 Apr 2000")).toBeVisible();
  await expect(page.getByRole("region", { name: "Account" })).toBeHidden();
});

test("the page about deleting an account leads back to where it was opened", async ({
  app,
  page,
}) => {
  await app.startAs("learner", "/profile");
  await app.activate(page.getByRole("link", { name: "Request account deletion" }));
  await expect(page.getByRole("heading", { name: "Delete Your Tovali 2.0 Account" })).toBeFocused();
  await expect(page.getByRole("link", { name: "@" }).first()).toHaveAttribute(
    "href",
    /^mailto:.+\?subject=Account%20Deletion%20Request$/,
  );
  await app.expectAccessible("delete-account");
  await app.activate(page.getByRole("link", { name: "Back to Profile" }));
  await expectRoute(page, "/profile");

  await app.start("/delete-account");
  await expect(page.getByRole("link", { name: "Back to Login" })).toBeVisible();
});
