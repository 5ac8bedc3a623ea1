import { expect, test } from "../../support/fixtures.ts";
import { emailOf, PASSWORD } from "../../support/localServer.ts";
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

const GET_OTP = "Get OTP to login instead of password";

test("a learner signs in, starts at the top, signs out, and hears it all again", async ({
  app,
  page,
}) => {
  await app.start();
  await expect(field(page, "Email or Phone")).toBeFocused();
  await app.hears("Quarnelight Solution – Login");
  await app.expectAccessible("login");

  for (const _round of [1, 2]) {
    await signIn(app, page, emailOf("learner"), PASSWORD);
    await app.hears("Course Listing Page is loaded successfully, please continue.");
    await expectRoute(page, "/");
    await expect(page.getByRole("link", { name: "Skip to main content" })).toBeFocused();

    await app.activate(button(page, "Profile menu"));
    await app.press("ArrowUp", "Enter");
    await expectSuccessNotice(page, "You have been logged out successfully.");
    await expect(field(page, "Email or Phone")).toHaveAttribute("aria-invalid", "false");
    await expect(field(page, "Password")).toBeEmpty();
  }
  expect(app.logged.join("\n")).not.toContain(PASSWORD);
});

test("each refusal is spoken, keeps what was typed and takes the focus", async ({
  app,
  page,
  server,
}) => {
  const contact = field(page, "Email or Phone");
  const password = field(page, "Password");
  const refusal = page.getByRole("heading", { level: 2 });
  await app.start("/login");
  await expect(contact).toBeFocused();
  await expect(refusal).toBeHidden();
  await app.press("Tab");
  await app.hears("Please enter email or phone number");

  await signIn(app, page, "learner@tovali", "short");
  await expect(contact).toBeFocused();
  await expect(contact).toHaveAccessibleDescription("Error: Please enter a valid email address");
  await expect(password).toHaveAccessibleDescription(/at least 8 characters/);
  await app.hears("Please enter a valid email address");

  for (const _attempt of [1, 2]) {
    await signIn(app, page, emailOf("learner"), "not the password");
    await app.hears("Invalid credentials");
    await expect(refusal).toBeFocused();
    await expect(password).toHaveValue("not the password");
  }
  await app.expectAccessible("login-refused");

  await server.stop();
  await signIn(app, page, emailOf("learner"), PASSWORD);
  await app.hears("Failed to fetch");
  await expect(refusal).toBeFocused();

  await server.start();
  await app.activate(button(page, "Login"));
  await expectRoute(page, "/");
});

test("a creator signs in by code, after a look back and two wrong codes", async ({
  app,
  page,
  server,
}) => {
  const email = emailOf("creator");
  await app.start("/login-via-otp");
  await app.activate(button(page, GET_OTP));
  await expect(field(page, "Email or Phone")).toBeFocused();

  await app.typeInto(field(page, "Email or Phone"), email);
  await app.activate(button(page, GET_OTP));
  await expect(page.getByText("sent to cr***@tovali.test.")).toBeVisible();
  const code = await codeSentTo(server, email);
  await app.activate(button(page, "Go back"));
  await expect(field(page, "Password")).toBeFocused();
  await expect(field(page, "Email or Phone")).toHaveValue(email);

  await app.activate(button(page, GET_OTP));
  await expect(button(page, "Submit OTP")).toBeVisible();
  await app.hears("OTP sent to your email");
  for (const _attempt of [1, 2]) {
    await enterCode(app, page, wrongCode(code));
    await expect(page.getByRole("main").getByRole("alert")).toContainText("Invalid or expired OTP");
  }
  await app.hears("Invalid or expired OTP");
  await app.expectAccessible("login-code");

  await enterCode(app, page, (await server.codesSentTo(email)).at(-1) ?? "");
  await expectRoute(page, "/course-creator");
  await app.hears("Course Creator is loading, please wait.");
});

test("a code that cannot be sent may be asked for again at once", async ({ app, page, server }) => {
  await app.start("/login");
  await app.typeInto(field(page, "Email or Phone"), emailOf("learner"));
  await server.stop();
  await app.activate(button(page, GET_OTP));
  await app.hears("Failed to fetch");

  await server.start();
  await app.activate(button(page, "Resend verification code"));
  await expect(firstDigit(page)).toBeFocused();
  await expect(page.getByText(/^Resend code enabled in 04:5\d$/)).toBeVisible();
  await codeSentTo(server, emailOf("learner"));
});
