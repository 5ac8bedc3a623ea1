import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { OtpCodeInput } from "./OtpCodeInput";

/** The boxes as "12[_]___": empty ones as "_", the focused one in brackets. */
function boxes(): string {
  const draw = (box: HTMLInputElement) =>
    box === document.activeElement ? `[${box.value || "_"}]` : box.value || "_";
  return screen.getAllByRole<HTMLInputElement>("textbox").map(draw).join("");
}

function show() {
  const onSubmit = vi.fn();
  render(<OtpCodeInput resendTimer={300} onSubmit={onSubmit} onResend={() => {}} />);
  return onSubmit;
}

test.each([
  ["1a 2", "12[_]___"],
  ["123{Backspace}", "12[_]___"],
  ["123456{Backspace}", "12345[_]"],
  ["1234567", "12345[7]"],
  ["12{ArrowLeft}{ArrowLeft}{ArrowLeft}19", "19[_]___"],
  ["12345{Enter}", "12345[_]"],
])("typing %s gives %s and submits nothing", async (keys, expected) => {
  const onSubmit = show();
  await userEvent.keyboard(keys);
  expect(boxes()).toBe(expected);
  expect(onSubmit).not.toHaveBeenCalled();
});

test.each([
  ["12345678", "12345[6]"],
  ["1234", "1234[_]_"],
  ["12a456", "99[_]___"],
])("pasting %s into the third box gives %s", async (text, expected) => {
  show();
  await userEvent.keyboard("99");
  await userEvent.paste(text);
  expect(boxes()).toBe(expected);
});
