import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, test, vi } from "vitest";
import { announce } from "@/frame/announcer/announce";
import { FormFields } from "./FormFields";
import type { FieldSpec, FormLevelValidator } from "./fieldChecks";

vi.mock("@/frame/announcer/announce");
afterEach(() => vi.unstubAllGlobals());

const PASSWORDS: FieldSpec[] = [
  {
    name: "password",
    type: "password",
    label: "Password",
    validator: { fn: (value) => (value.length < 3 ? "Too short" : undefined) },
  },
  { name: "confirmPassword", type: "password", label: "Confirm", required: true },
];
const SAME: FormLevelValidator = {
  fields: ["password", "confirmPassword"],
  validate: (values) => values.password === values.confirmPassword,
  errorMessage: "Passwords do not match",
};
const PHONE: FieldSpec[] = [{ name: "phone", type: "tel", label: "Phone", maxLength: 10 }];

const errors = () => screen.queryAllByRole("alert").map((line) => line.textContent);
const focused = () => document.activeElement?.textContent;

function show(fields: FieldSpec[], rules?: FormLevelValidator[]) {
  const onSubmit = vi.fn();
  render(<FormFields fields={fields} formLevelValidators={rules} onSubmit={onSubmit} />);
  return onSubmit;
}

test("checks a field on leaving it, and blames a mismatch on the confirmation", async () => {
  const onSubmit = show(PASSWORDS, [SAME]);
  await userEvent.keyboard("{Tab}abc{Tab}");
  expect(announce).toHaveBeenLastCalledWith("Password is valid");
  expect(screen.getByRole("button", { name: "Submit" })).toHaveProperty("disabled", true);

  await userEvent.keyboard("{Tab}ab{Tab}");
  expect(errors()).toEqual(["Passwords do not match"]);
  expect(announce).toHaveBeenLastCalledWith("Confirm: Passwords do not match", "assertive");

  await userEvent.type(screen.getByLabelText(/^Confirm\*/), "c{Enter}");
  expect(errors()).toEqual([]);
  expect(onSubmit).toHaveBeenCalledExactlyOnceWith({ password: "abc", confirmPassword: "abc" });
});

test("a refused submit says every error and focuses the first", async () => {
  const onSubmit = show(
    PASSWORDS.map((field) => ({ ...field, value: field.label[0] })),
    [SAME],
  );
  await userEvent.click(screen.getByRole("button", { name: "Submit" }));

  expect(announce).toHaveBeenLastCalledWith(
    "Password: Too short. Confirm: Passwords do not match",
    "assertive",
  );
  expect(document.activeElement).toBe(screen.getByLabelText("Password"));
  expect(onSubmit).not.toHaveBeenCalled();
});

test("a phone number takes digits only, and +91 when the country list is out of reach", async () => {
  vi.stubGlobal("fetch", () => Promise.reject(new Error("offline")));
  const onSubmit = show(PHONE);
  await userEvent.type(screen.getByLabelText("Phone"), "98a76");
  await userEvent.paste("543-210-999");
  await userEvent.keyboard("{Enter}");
  expect(onSubmit).toHaveBeenCalledWith({ phone: "+919876543210" });
});

test("a country is chosen by keys, and area codes stay out of its dialling code", async () => {
  const country = (common: string, cca2: string, root?: string, ...suffixes: string[]) => ({
    name: { common },
    cca2,
    idd: { root, suffixes },
  });
  vi.stubGlobal("fetch", async () => ({
    ok: true,
    json: async () => [
      country("United States", "US", "+1", "201", "202"),
      country("Uganda", "UG", "+2", "56"),
      country("India", "IN", "+9", "1"),
      country("Antarctica", "AQ"),
    ],
  }));
  const onSubmit = show(PHONE);
  await userEvent.keyboard("{Tab}{ArrowDown}");
  await waitFor(() => expect(focused()).toBe("India +91"));
  await userEvent.keyboard("{ArrowUp}");
  expect(focused()).toBe("United States +1");
  await userEvent.keyboard("u");
  expect(focused()).toBe("Uganda +256");

  await userEvent.keyboard("{ArrowDown}{Enter}2025550100{Enter}");
  expect(announce).toHaveBeenCalledWith("Country selected: United States, +1");
  expect(onSubmit).toHaveBeenCalledWith({ phone: "+12025550100" });
});
