import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { emailOf } from "../../support/localServer.ts";
import {
  button,
  codeSentTo,
  enterCode,
  expectRoute,
  expectSuccessNotice,
  field,
  firstDigit,
  signIn,
  wrongCode,
} from "../../support/steps/account.ts";

const EMAIL = emailOf("learner");
const NEW_PASSWORD = "a brand new secret";

const radio = (page: Page, name: string) => page.getByRole("radio", { name });

async function askForCodeByEmail(app: AppDriver, page: Page) {
  await expect(radio(page, "Phone Number")).toBeFocused();
  await app.activate(radio(page, "Phone Number"), "ArrowDown");
  await app.typeInto(field(page, "Email"), EMAIL);
  await app.press("Enter");
}

async function setPassword(app: AppDriver, page: Page) {
  await expect(field(page, "New Password")).toBeFocused();
  await app.typeInto(field(page, "New Password"), NEW_PASSWORD);
  await app.typeInto(field(page, "Confirm Password"), NEW_PASSWORD);
  await app.press("Enter");
}

test("a password is reset, first with a wrong code", async ({ app, page, server }) => {
  await app.start("/login");
  await app.activate(page.getByRole("link", { name: "Forgot password" }));
  await app.hears(/^Forgot Password$/);
  await app.expectAccessible("reset-method");
  await askForCodeByEmail(app, page);
  const code = await codeSentTo(server, EMAIL);

  await enterCode(app, page, wrongCode(code));
  await app.hears("Set New Password");
  await app.expectAccessible("reset-password");
  await setPassword(app, page);
  await app.hears("Invalid or expired OTP");

  await enterCode(app, page, code);
  await setPassword(app, page);
  await expectSuccessNotice(
    page,
    "Password reset successful! Please login with your new password.",
  );
  await signIn(app, page, EMAIL, NEW_PASSWORD);
  await expectRoute(page, "/");
  expect(app.logged.join("\n")).not.toMatch(new RegExp(`${NEW_PASSWORD}|\\b${code}\\b`));
});

test("each refusal is reported, and keeps what was typed", async ({ app, page, server }) => {
  const alert = page.getByRole("main").getByRole("alert");
  await page.clock.install();
  await app.start("/forgot-password");
  await app.typeInto(field(page, "Phone Number"), "9000000000");
  await app.press("Enter");
  await app.hears("No account has this email or phone number");
  await expect(field(page, "Phone Number")).toHaveValue("9000000000");

  await askForCodeByEmail(app, page);
  await expect(firstDigit(page)).toBeFocused();
  await expect(alert).toBeHidden();
  await server.stop();
  await page.clock.fastForward("05:00");
  await app.activate(button(page, "Resend verification code"));
  await expect(alert).toHaveText("Failed to fetch");
  await expect(button(page, "Resend verification code")).toBeEnabled();

  await enterCode(app, page, "123456");
  await setPassword(app, page);
  await expect(field(page, "New Password")).toBeFocused();
  await expect(field(page, "Confirm Password")).toHaveValue(NEW_PASSWORD);

  await app.activate(button(page, "Go back"));
  await expect(firstDigit(page)).toBeFocused();
  await app.activate(button(page, "Go back"));
  await expect(radio(page, "Email")).toBeFocused();
  await expect(alert).toBeHidden();
});
