import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { createRoot } from "react-dom/client";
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

test("a screen's shortcut works as soon as the screen is on the page, and its forerunner's no more", async () => {
  const pressed: string[] = [];
  function Screen({ name }: { name: string }) {
    useKeyboardShortcuts([{ key: "s", handler: () => pressed.push(name) }]);
    return <h1>{name}</h1>;
  }
  const container = document.body.appendChild(document.createElement("div"));
  const root = createRoot(container);
  act(() => root.render(<Screen key="questions" name="questions" />));
  // Outside act, as in the application, the effects of a render wait for a task of their own; a
  // key pressed before that task must still reach the screen that shows.
  const scope = globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean };
  scope.IS_REACT_ACT_ENVIRONMENT = false;
  const heardOnShowing = new Promise<string[]>((resolve) => {
    new MutationObserver((_, observer) => {
      observer.disconnect();
      fireEvent.keyDown(window, { key: "s", altKey: true });
      resolve([...pressed]);
    }).observe(container, { childList: true, subtree: true });
  });
  root.render(<Screen key="chapters" name="chapters" />);
  try {
    expect(await heardOnShowing).toEqual(["chapters"]);
  } finally {
    await new Promise((settled) => setTimeout(settled));
    scope.IS_REACT_ACT_ENVIRONMENT = true;
    act(() => root.unmount());
    container.remove();
  }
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
