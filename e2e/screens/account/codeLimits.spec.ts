import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { emailOf, type LocalServer, PASSWORD } from "../../support/localServer.ts";
import {
  button,
  codeSentTo,
  enterCode,
  expectRoute,
  field,
  firstDigit,
  signIn,
} from "../../support/steps/account.ts";

const TOO_MANY_CODES = "Too many codes requested. Please try again in 15 minutes.";
const TOO_MANY_ATTEMPTS = "Too many attempts. Please try again in 15 minutes.";
const LEARNER = emailOf("learner");
const UNVERIFIED = "asha@example.org";
const NEW_PASSWORD = "a brand new secret";

type Limit = "codes" | "attempts";

/** Brings the contact to the limit from outside the page, as another device would. */
async function reachLimit(server: LocalServer, contact: string, limit: Limit) {
  const [path, count] =
    limit === "codes" ? ["generate-login-otp", 5] : ["verify-verification-otp", 10];
  for (let done = 0; done < count; done++) {
    await fetch(`${server.address}/tovali/auth/${path}`, {
      method: "POST",
      body: JSON.stringify({ emailOrPhone: contact, otp: "000000" }),
    });
  }
}

const codeAlert = (page: Page) => page.getByRole("main").getByRole("alert");

test("a code sign-in past either limit is told why, and the contact stays typed", async ({
  app,
  page,
  server,
}) => {
  await page.clock.install();
  await reachLimit(server, LEARNER, "attempts");
  await app.start("/login");
  await app.typeInto(field(page, "Email or Phone"), LEARNER);
  await app.activate(button(page, "Get OTP to login instead of password"));
  await enterCode(app, page, await codeSentTo(server, LEARNER));
  await app.hears(TOO_MANY_ATTEMPTS);
  await expect(codeAlert(page)).toContainText(TOO_MANY_ATTEMPTS);
  await expect(firstDigit(page)).toBeFocused();
  await expectRoute(page, "/login-via-otp");
  await app.expectAccessible("code-limit");

  await reachLimit(server, LEARNER, "codes");
  await page.clock.fastForward("05:00");
  await app.activate(button(page, "Resend verification code"));
  await app.hears(TOO_MANY_CODES);
  await expect(codeAlert(page)).toContainText(TOO_MANY_CODES);
  await app.activate(button(page, "Go back"));
  await expect(field(page, "Email or Phone")).toHaveValue(LEARNER);
});

async function askForResetCode(app: AppDriver, page: Page) {
  await app.start("/forgot-password");
  await app.activate(page.getByRole("radio", { name: "Phone Number" }), "ArrowDown");
  await app.typeInto(field(page, "Email"), LEARNER);
  await app.press("Enter");
}

test("a password reset past either limit is told why, and keeps what was typed", async ({
  app,
  page,
  server,
}) => {
  await page.clock.install();
  await reachLimit(server, LEARNER, "attempts");
  await askForResetCode(app, page);
  await enterCode(app, page, await codeSentTo(server, LEARNER));
  await app.typeInto(field(page, "New Password"), NEW_PASSWORD);
  await app.typeInto(field(page, "Confirm Password"), NEW_PASSWORD);
  await app.press("Enter");
  await app.hears(TOO_MANY_ATTEMPTS);
  await expect(field(page, "New Password")).toBeFocused();
  await expect(field(page, "New Password")).toHaveValue(NEW_PASSWORD);
  await expect(field(page, "Confirm Password")).toHaveValue(NEW_PASSWORD);

  await reachLimit(server, LEARNER, "codes");
  // Past the page's own pause between code requests.
  await page.clock.fastForward("00:06");
  await askForResetCode(app, page);
  await app.hears(TOO_MANY_CODES);
  await expect(codeAlert(page)).toContainText(TOO_MANY_CODES);
  await expect(field(page, "Email")).toHaveValue(LEARNER);
});

for (const limit of ["codes", "attempts"] as const) {
  test(`a verification past the limit of ${limit} is told why`, async ({ app, page, server }) => {
    const body = { name: "Asha", email: UNVERIFIED, password: PASSWORD };
    await server.call("POST", "/auth/register", { body });
    await reachLimit(server, UNVERIFIED, limit);
    await app.start("/login");
    await signIn(app, page, UNVERIFIED, PASSWORD);
    await expectRoute(page, "/verify-account");
    if (limit === "attempts") await enterCode(app, page, await codeSentTo(server, UNVERIFIED));

    const message = limit === "codes" ? TOO_MANY_CODES : TOO_MANY_ATTEMPTS;
    await app.hears(message);
    await expect(codeAlert(page)).toContainText(message);
    await expect(firstDigit(page)).toBeFocused();
    await expectRoute(page, "/verify-account");
  });
}
