import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import type { ActionStep } from "@/data/records/actionStep";
import { FakeHost } from "@/practice/testing/FakeHost";
import { GuidedPanelApp } from "./GuidedPanelApp";

vi.mock("@/practice/sounds/soundPlayer");

const say = (text: string): ActionStep => ({ type: "instruction", text });
const press = (key: string): ActionStep => ({ type: "press_key", key });
const ADVANCE = "panel-advance-instruction-step";
const ARMED = "system-action-capture-armed";

let host: FakeHost;

const wait = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));

async function send(event: string, payload?: unknown) {
  act(() => host.emit(event, payload));
  await wait();
}

async function keys(...chords: string[]) {
  for (const chord of chords) await send("key-pressed", chord);
}

async function start(steps: ActionStep[], mode = "guided") {
  await send(ARMED, true);
  await send("steps", { exerciseId: "q", steps });
  await send("mode", mode);
}

const instruction = () =>
  screen.getByRole("region", { name: "Current guided instruction" }).lastChild?.textContent;

beforeEach(async () => {
  vi.useFakeTimers();
  host = FakeHost.install();
  host.commands["plugin:window|get_all_windows"] = () => ["main", "panel"];
  host.commands["plugin:window|is_visible"] = () => true;
  host.commands["plugin:key-listener|get_recorded_keys"] = () => [["Ctrl"], ["Ctrl+S"], ["'"]];
  render(<GuidedPanelApp />);
  await wait();
});
afterEach(() => vi.useRealTimers());

it("walks through the steps, hands over the answers and then goes", async () => {
  await start([{ type: "typing", text: "a<=b" }, press("ctrl+s")]);
  expect(instruction()).toBe("Type a<=b");
  expect(host.sent("speech-current-instruction").at(-1)).toBe("Type a less than or equal to b");
  await keys("X", "A", "Ctrl+A", "Shift+,", "=", "Shift+B", "Ctrl+W");
  expect(instruction()).toBe("Press ctrl+s");
  await keys("Ctrl+S");
  await wait(499);
  expect(host.callsOf("plugin:window|hide")).toEqual([]);

  await wait(1);
  const recorded = [["Ctrl+S"], ["'"]];
  expect(host.sent("exerciseCompleted")).toEqual([
    { exerciseId: "q", userAnswers: [0, 1].map((stepIdx) => ({ stepIdx, keys: recorded })) },
  ]);
  expect(host.sent(ARMED).at(-1)).toBe(false);
  expect(host.callsOf("plugin:window|hide")).toEqual([{ label: "panel" }]);
});

it("advances one instruction for each press, by whichever roads the press arrives", async () => {
  await start(["1", "2", "3", "4", "5", "6"].map(say));
  const roads = { event: () => send(ADVANCE), chord: () => keys("Shift+Alt+U") };
  const shown = [];
  for (const press of ["event chord", "chord event", "event", "event chord", "chord"]) {
    for (const road of press.split(" ")) await roads[road as keyof typeof roads]();
    await keys("Enter");
    await wait(150);
    shown.push(instruction());
  }
  expect(shown).toEqual(["2", "3", "4", "5", "6"]);

  await wait(1000);
  await send(ADVANCE);
  await wait(500);
  expect(host.sent("exerciseCompleted")).toEqual([{ exerciseId: "q", userAnswers: [] }]);
});

it("keeps the speak key from the steps, and hides on its own key", async () => {
  await start([press("Alt+Shift+J")]);
  await keys("Alt+Shift+J", "Shift+Alt+J", "Shift+Alt+K");
  expect(instruction()).toBe("Press Alt+Shift+J");
  expect(host.callsOf("plugin:window|hide")).toHaveLength(1);
});

it("matches keys that came early, but none from a recording or a flight attempt", async () => {
  const steps = [press("F1"), press("F2")];
  await keys("F1");
  await send(ARMED, false);
  await start(steps);
  expect(instruction()).toBe("Press F1");

  await start(steps, "flight");
  await keys("F1");
  await start(steps);
  expect(instruction()).toBe("Press F1");

  await send(ARMED, false);
  await send("steps", { exerciseId: "q", steps });
  await keys("F1");
  await send(ARMED, true);
  expect(instruction()).toBe("Press F2");
});

it("goes on without the keys when their record cannot be read", async () => {
  host.refuse("plugin:key-listener|get_recorded_keys");
  await start([press("F1"), press("F2")]);
  await keys("F1", "F2");
  expect(host.sent("userAnswersFromPanel").at(-1)).toMatchObject({
    userAnswers: [{ keys: [] }, { keys: [] }],
  });
});

it("reports the keys pressed in its page, except those that the native watch reports", async () => {
  await start([press("F2"), press("Ctrl+S")]);
  fireEvent.keyDown(document.body, { key: "F2", code: "F2" });
  await wait();
  fireEvent.keyDown(document.body, { key: "s", code: "KeyS", ctrlKey: true });
  await wait();
  expect(host.sent("key-pressed")).toEqual(["F2"]);
  expect(host.callsOf("plugin:key-listener|set_os_shortcut_watch").at(-1)).toEqual({
    patterns: ["Ctrl+S"],
  });
});

it("hands over one answer for the whole of a flight attempt on Complete", async () => {
  await start([press("F1")], "flight");
  fireEvent.click(screen.getByRole("button", { name: "Complete" }));
  await wait();
  expect(host.sent("exerciseCompleted")).toMatchObject([{ userAnswers: [{ stepIdx: -1 }] }]);
});
