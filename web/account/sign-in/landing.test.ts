import { expect, test } from "vitest";
import { landingFor } from "./landing";

const user = { id: 1, email: "a@example.org", phone: "9876543210", phoneVerified: true };

test("only the contact that was used must be verified", () => {
  const verifyEmail = {
    to: "/verify-account",
    state: { emailOrPhone: user.email, method: "email" },
  };
  expect(landingFor(user, "phone", "+91 9876543210")).toEqual({ to: "/" });
  expect(landingFor(user, "email", "A@example.org")).toEqual(verifyEmail);
  expect(landingFor(user, null, "")).toEqual(verifyEmail);
  expect(landingFor({ id: 1 }, null, "")).toEqual({ to: "/" });
});
