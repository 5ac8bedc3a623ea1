import { fireEvent, render, renderHook, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { Button } from "@/frame/controls/Button";
import { useBackShortcut } from "./backShortcut";
import { type Shortcut, useKeyboardShortcuts } from "./useKeyboardShortcuts";

const ALT_B = { key: "b", altKey: true };

test.each<[string, Omit<Shortcut, "handler">, KeyboardEventInit, string, boolean]>([
  ["Caps Lock", { key: "b" }, { ...ALT_B, key: "B" }, "button", true],
  ["an extra Shift", { key: "b" }, { ...ALT_B, shiftKey: true }, "button", false],
  ["a held key", { key: "b" }, { ...ALT_B, repeat: true }, "button", false],
  ["composition", { key: "b" }, { ...ALT_B, isComposing: true }, "button", false],
  ["a disabled entry", { key: "b", enabled: false }, ALT_B, "button", false],
  ["Meta for Ctrl", { key: "e", ctrl: true }, { key: "e", metaKey: true }, "button", true],
  ["AltGr", { key: "b", ctrl: true }, { ...ALT_B, ctrlKey: true }, "button", false],
  ["a text field", { key: "b" }, ALT_B, "textbox", false],
  ["an allowed text field", { key: "b", allowInEditable: true }, ALT_B, "textbox", true],
  ["a check box", { key: "b" }, ALT_B, "checkbox", true],
])("matching: %s", (_, shortcut, event, role, fires) => {
  const handler = vi.fn();
  renderHook(() => useKeyboardShortcuts([{ ...shortcut, handler }]));
  render(
    <>
      <button type="button" />
      <input />
      <input type="checkbox" />
    </>,
  );

  const wasCancelled = !fireEvent.keyDown(screen.getByRole(role), event);
  expect([handler.mock.calls.length, wasCancelled]).toEqual([Number(fires), fires]);
});

test("a chord fires once, and the release of Alt is swallowed even after its screen has gone", () => {
  const handler = vi.fn();
  const screens = [1, 2].map(() => renderHook(() => useBackShortcut(handler)));
  fireEvent.keyDown(window, ALT_B);
  for (const { unmount } of screens) unmount();

  expect(handler).toHaveBeenCalledOnce();
  expect(fireEvent.keyUp(window, { key: "Alt" })).toBe(false);
  fireEvent.keyDown(window, { key: "Alt" });
  expect(fireEvent.keyUp(window, { key: "Alt" })).toBe(true);
});

test("a control says its shortcut once, and shows it until Escape", () => {
  render(
    <>
      <Button shortcutTooltip="Submit answer (Alt + S)">Submit</Button>
      <Button shortcutTooltip="Close (Escape)" aria-label="Close, shortcut escape" />
    </>,
  );
  screen.getByRole("button", { name: "Close, shortcut escape" });
  const submit = screen.getByRole("button", { name: "Submit, shortcut Alt+S" });

  fireEvent.focus(submit);
  expect(screen.getByRole("tooltip", { hidden: true }).textContent).toBe("Submit answer (Alt + S)");
  expect(fireEvent.keyDown(submit, { key: "Escape" })).toBe(true);
  expect(screen.queryByRole("tooltip", { hidden: true })).toBeNull();
});
