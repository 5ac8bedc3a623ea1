import { expect, test } from "vitest";
import { maskContact } from "./contact";

test.each([
  ["al@example.org", "email", "al@example.org"],
  ["ali@example.org", "email", "al*@example.org"],
  ["alexandra@example.org", "email", "al***@example.org"],
  ["alexandra@", "email", "alexandra@"],
  ["+44 98765 43210", "phone", "+91 ******3210"],
  ["98765", "phone", "98765"],
] as const)("%s as %s is shown as %s", (contact, method, masked) => {
  expect(maskContact(contact, method)).toBe(masked);
});
