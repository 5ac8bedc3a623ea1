import { expect, type Page } from "@playwright/test";
import type { AppDriver } from "../appDriver.ts";
import type { LocalServer } from "../localServer.ts";

export const field = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });
export const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
export const firstDigit = (page: Page) => field(page, "Verification code digit 1");

export async function expectRoute(page: Page, route: string): Promise<void> {
  await expect(page).toHaveURL((url) => url.hash === `#${route}`);
}

/** The sign-in screen's green notice has the focus and says this. */
export async function expectSuccessNotice(page: Page, text: string): Promise<void> {
  const notice = page.getByRole("alert", { name: "Success notification" });
  await expect(notice).toBeFocused();
  await expect(notice).toHaveText(`Success! ${text}`);
}

export async function signIn(app: AppDriver, page: Page, contact: string, password: string) {
  await app.typeInto(field(page, "Email or Phone"), contact);
  await app.typeInto(field(page, "Password"), password);
  await app.press("Enter");
}

/** Waits for the first code in the server's outbox. */
export async function codeSentTo(server: LocalServer, contact: string): Promise<string> {
  await expect.poll(() => server.codesSentTo(contact)).toHaveLength(1);
  return (await server.codesSentTo(contact)).join();
}

export const wrongCode = (code: string) => (code === "111111" ? "222222" : "111111");

/** Types from the first box, where the focus must be already. */
export async function enterCode(app: AppDriver, page: Page, code: string): Promise<void> {
  await expect(firstDigit(page)).toBeFocused();
  await expect(firstDigit(page)).toBeEmpty();
  await app.press(...code, "Enter");
}
