import { expect, test } from "vitest";
import { isValidEmail, isValidPassword, isValidPhone } from "./accountRules";

test.each([
  ["+91 98765 43210", true],
  ["98765 4321", false],
  [" asha@example.org ", true],
  ["asha@example", false],
  ["as ha@example.org", false],
  ["9876543210@@example.org", false],
])("the contact %j is valid: %s", (text, valid) => {
  expect(text.includes("@") ? isValidEmail(text) : isValidPhone(text)).toBe(valid);
});

test("blanks around a password do not count", () => {
  expect(["        ", " abcdefg ", " abcdefgh "].map(isValidPassword)).toEqual([
    false,
    false,
    true,
  ]);
});
