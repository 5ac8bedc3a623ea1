import type { Page } from "@playwright/test";
import type { AppDriver } from "../../support/appDriver.ts";
import { expect, test } from "../../support/fixtures.ts";
import { emailOf, type LocalServer, PASSWORD } from "../../support/localServer.ts";
import {
  button,
  codeSentTo,
  enterCode,
  expectRoute,
  expectSuccessNotice,
  field,
  firstDigit,
  signIn,
} from "../../support/steps/account.ts";

const PHONE = "9876543210";
const EMAIL = "asha@example.org";

async function fillInTheRest(app: AppDriver, page: Page) {
  await app.typeInto(field(page, "New Password"), PASSWORD);
  await app.typeInto(field(page, "Confirm Password"), PASSWORD);
  await app.activate(page.getByRole("combobox", { name: "Gender" }), "f");
}

function registerUnverified(server: LocalServer) {
  const body = { name: "Asha", email: EMAIL, password: PASSWORD };
  return server.call("POST", "/auth/register", { body });
}

test("a learner registers by phone, verifies it, and signs in", async ({ app, page, server }) => {
  await app.start("/login");
  await app.activate(page.getByRole("link", { name: "Create a new account" }));
  await expect(field(page, "Enter Your Full Name")).toBeFocused();
  await app.typeInto(field(page, "Enter Your Full Name"), "Asha Rao");
  await app.typeInto(field(page, "Phone Number"), `91${PHONE}`);
  await fillInTheRest(app, page);

  await app.activate(button(page, "Next"));
  await app.hears("You must agree to the Terms of Use");
  await expect(page.getByRole("checkbox")).toBeFocused();
  await app.expectAccessible("register");
  await app.press("Space");
  const request = page.waitForRequest("**/auth/register");
  await app.activate(button(page, "Next"));
  expect((await request).postDataJSON()).toEqual({
    name: "Asha Rao",
    phone: PHONE,
    password: PASSWORD,
    registeredVia: "tovali",
    isActive: true,
    isAdmin: false,
    policyConsentAccepted: true,
    customProps: {
      tovali: {
        gender: "Female",
        role: "learner",
        policyConsent: expect.objectContaining({ accepted: true, version: "2026-07" }),
      },
    },
  });

  await expect(page.getByText("sent to +91 ******3210.")).toBeVisible();
  await app.hears("OTP sent to your phone");
  await enterCode(app, page, await codeSentTo(server, PHONE));
  await expectSuccessNotice(page, "Registration successful. You can now login to your account.");
  await signIn(app, page, `+91 ${PHONE}`, PASSWORD);
  await expect(page.getByText("Computer Basics").first()).toBeVisible();
});

test("a refused registration is spoken and keeps the form", async ({ app, page }) => {
  await app.start("/register");
  await app.typeInto(field(page, "Enter Your Full Name"), "Asha Rao");
  await app.typeInto(field(page, "Phone Number"), "12345");
  await app.activate(button(page, "Register using email"));
  await expect(field(page, "Email")).toBeFocused();
  await expect(field(page, "Email")).toBeEmpty();
  await app.typeInto(field(page, "Email"), emailOf("learner"));
  await fillInTheRest(app, page);
  await app.activate(page.getByRole("checkbox"), "Space");

  await app.typeInto(field(page, "Confirm Password"), "something else");
  await app.press("Enter");
  await app.hears("Confirm Password: Passwords do not match");
  await app.typeInto(field(page, "Confirm Password"), PASSWORD);
  await app.press("Enter");

  await app.hears("An account with this email address already exists");
  await expect(field(page, "Enter Your Full Name")).toBeFocused();
  await expect(field(page, "Enter Your Full Name")).toHaveValue("Asha Rao");
  await expect(field(page, "Confirm Password")).toHaveValue(PASSWORD);
  await expect(page.getByRole("checkbox")).toBeChecked();
});

test("whoever walks away from verifying is signed out", async ({ app, page, server, shell }) => {
  await registerUnverified(server);
  await app.start("/login");
  await signIn(app, page, EMAIL, PASSWORD);
  await expectRoute(page, "/verify-account");
  await expect(firstDigit(page)).toBeFocused();
  expect(shell.store.get("auth_token")).toBeTruthy();

  await app.activate(button(page, "Go back"));
  await expectRoute(page, "/register");
  await expect.poll(() => shell.store.get("auth_token")).toBeFalsy();
});

test("an expired e-mail link leads to a new one, which verifies", async ({ app, page, server }) => {
  const heading = (name: string) => page.getByRole("heading", { name });
  await registerUnverified(server);
  await app.start("/verify-email?token=old");
  await app.hears("Invalid verification link.");
  await app.activate(button(page, "Request New Verification Email"));
  await expectSuccessNotice(page, "Registration successful. Please log in to continue.");

  await app.start(`/verify-email?token=old&email=${EMAIL}`);
  await app.hears("not valid or has expired");
  await expect(heading("Verification Link Expired")).toBeFocused();
  await app.expectAccessible("verify-email");
  await app.activate(button(page, "Request New Verification Email"));
  await expect(heading("Check Your Email")).toBeFocused();
  await app.activate(button(page, "Resend Verification Email"));
  await app.hears("Verification email sent successfully!");
  await expect(button(page, "Resend Verification Email")).toBeFocused();
  await app.expectAccessible("verification-pending");

  await app.start(`/verify-email?token=${await codeSentTo(server, EMAIL)}&email=${EMAIL}`);
  await expectSuccessNotice(
    page,
    "Email verified successfully! You can now log in to your account.",
  );
  await signIn(app, page, EMAIL, PASSWORD);
  await expectRoute(page, "/");
});
