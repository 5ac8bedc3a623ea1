import { describe, expect, it } from "vitest";
import type { ActionStep, KeyStep } from "@/data/records/actionStep";
import { buildActionsFromRecording } from "./recorder";
import { stepInstructionText } from "./stepInstruction";
import { matchRecordedKeysToSteps, unquoteChord } from "./stepMatching";

const type = (text: string): ActionStep => ({ type: "typing", text });
const press = (key: string, more: Partial<KeyStep> = {}): ActionStep => ({
  type: "press_key",
  key,
  ...more,
});

it.each<[ActionStep, string]>([
  [type("hello"), "Type hello"],
  [press("Meta+D", { instructionPreCommand: " Go home. " }), "Go home. Press Windows+D"],
  [press("F2", { instructionPreCommand: "Now:", instruction: "Rename it." }), "Now: Rename it."],
  [{ type: "instruction", instruction: " Hold super. " }, "Hold Win."],
  ["save_file", "Press Ctrl + S"],
])("words the step %j", (step, text) => {
  expect(stepInstructionText(step)).toBe(text);
});

describe("matching a recording to steps", () => {
  const passed = (steps: ActionStep[], chords: string) =>
    matchRecordedKeysToSteps(steps, chords.split(" ").map(unquoteChord)).map(
      ({ stepIdx, keys }) => `${stepIdx}: ${keys.join(" ")}`,
    );

  it("finds typing, named and dictated steps in order, past mistakes and instructions", () => {
    const steps: ActionStep[] = [
      { type: "instruction", text: "Listen." },
      type("Don't"),
      "save_file",
      press("ctrl+w"),
    ];
    expect(passed(steps, `Alt+Tab X D O N ' T F1 "Ctrl+S" Ctrl+W`)).toEqual([
      "1: X D O N ' T",
      "2: F1 Ctrl+S",
      "3: Ctrl+W",
    ]);
  });

  it("does not pass a key that came too early, and goes on with the next step", () => {
    const steps = [press("F1"), press("F2"), press("F3"), "no_such_step"];
    expect(passed(steps, "F2 F1 F3")).toEqual(["0: F2 F1", "2: F3"]);
  });

  it("gives a typing step up after 24 stray characters", () => {
    const steps = [type("a"), press("Enter")];
    expect(passed(steps, `${"X ".repeat(25)}A Enter`)).toHaveLength(2);
    expect(passed(steps, `${"X ".repeat(26)}A Enter`)).toEqual(["1: A Enter"]);
  });
});

describe("the recorder", () => {
  const keywords = {
    stepStart: ["STEP"],
    complete: ["DONE"],
    typing: ["TYPE"],
    preCommand: ["FIRST"],
    instruction: ["THEN"],
    validationKey: ["VALIDATIONKEY"],
  };

  /** One word or [chord] every 100 ms. */
  function record(timeline: string) {
    const moments = timeline.split(" ").map((text, index) => ({ text, at: index * 100 }));
    const isKey = ({ text }: { text: string }) => text.startsWith("[");
    return buildActionsFromRecording(
      moments.filter((m) => !isKey(m)).map(({ text, at }) => ({ text, start: at, end: at + 50 })),
      moments.filter(isKey).map(({ text, at }) => ({ key: text.slice(1, -1), timestamp: at })),
      keywords,
    );
  }

  it.each<[string, ActionStep[]]>([
    ["um [X] Step, typ hello world [Shift+H] [I] done. [Y]", [type("Hi")]],
    ["step this is dictated text", [type("this is dictated text")]],
    ["step validation key Control plus s [F1]", [press("ctrl+s")]],
    ["step nothing step [Meta] [Meta+E] step", [press("Meta+E")]],
    [
      "step first open it then save [Ctrl] [Ctrl+S] [Enter]",
      [press("Ctrl+S", { instructionPreCommand: "open it", instruction: "save" }), press("Enter")],
    ],
    ["[Ctrl+Shift+Alt+N] [Ctrl+S] [Ctrl+Shift+Alt+M] [F1] [Ctrl+Shift+Alt+N]", [press("Ctrl+S")]],
  ])("turns %j into steps", (timeline, steps) => {
    expect(record(timeline)).toEqual(steps);
  });
});
