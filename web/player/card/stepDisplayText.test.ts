import { expect, it } from "vitest";
import type { ActionStep } from "@/data/records/actionStep";
import { chordDisplayText, isPlaceholderStep, stepDisplayText } from "./stepDisplayText";

it.each<[ActionStep, string]>([
  [{ type: "press_key", key: "Meta+D" }, "Press Windows+D"],
  [
    { type: "press_key", key: "F2", instructionPreCommand: "Then", instruction: " rename it " },
    "Then rename it",
  ],
  [{ type: "typing", text: "Metal" }, "Type Metal"],
  [{ type: "typing", text: "" }, "Type the required text."],
  [{ type: "instruction", instruction: "Open the file." }, "Open the file."],
  ["save_file", "Press Ctrl + S"],
  ["Open the menu.", "Open the menu."],
])("lists %j", (step, text) => {
  expect(stepDisplayText(step)).toBe(text);
});

it("unwraps a quoted chord but keeps the apostrophe key", () => {
  expect(['"Meta+D"', "'", "Shift+'"].map(chordDisplayText)).toEqual(["Windows+D", "'", "Shift+'"]);
});

it("knows the step that only says that there are no steps", () => {
  const text =
    "Step-by-step instructions are  not available.\nActivate the Submit button to continue.";
  expect(isPlaceholderStep({ type: "instruction", text })).toBe(true);
  expect(isPlaceholderStep({ type: "typing", text })).toBe(false);
});
