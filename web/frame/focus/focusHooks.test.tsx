import { fireEvent, render, renderHook, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { announce } from "@/frame/announcer/announce";
import { useEntryFocus } from "./useEntryFocus";
import { usePageHeadingFocus } from "./usePageHeadingFocus";
import { useRestoreFocus } from "./useRestoreFocus";

vi.mock("@/frame/announcer/announce");
beforeEach(() => {
  vi.useFakeTimers();
  vi.clearAllMocks();
});
afterEach(() => vi.useRealTimers());

const passFrames = (count: number) => vi.advanceTimersByTime(count * 16);

function SignIn({ hasField }: { hasField: boolean }) {
  useEntryFocus(true, hasField ? "Ready" : "Sign in");
  return <main id="main-content">{hasField && <input />}</main>;
}

test.each([
  { frames: 30, key: "a", takesFocus: true },
  { frames: 50, key: "a", takesFocus: false },
  { frames: 30, key: "Tab", takesFocus: false },
])("a first field after $frames frames and the key $key", ({ frames, key, takesFocus }) => {
  renderHook(() => useEntryFocus(true, "Sign in"));
  fireEvent.keyDown(document.body, { key });
  passFrames(frames);
  render(
    <main id="main-content">
      <input disabled />
      <input aria-label="Name" />
    </main>,
  );
  passFrames(5);
  expect(document.activeElement === screen.getByLabelText("Name")).toBe(takesFocus);
});

test("the entry title is announced once, however it changes", () => {
  render(<SignIn hasField={false} />).rerender(<SignIn hasField />);
  expect(announce).toHaveBeenCalledExactlyOnceWith("Sign in");
  expect(document.activeElement).toBe(screen.getByRole("textbox"));
});

test("the top bar's title takes the focus once for each key", () => {
  render(
    <>
      <div>
        <h1>Title</h1>
      </div>
      <input id="content" />
    </>,
  );
  const { rerender } = renderHook(({ active, key }) => usePageHeadingFocus(active, key), {
    initialProps: { active: false, key: "a" },
  });
  const focusAfter = (active: boolean, key: string) => {
    screen.getByRole("textbox").focus();
    rerender({ active, key });
    passFrames(3);
    return document.activeElement?.tagName;
  };
  expect([
    focusAfter(true, "a"),
    focusAfter(false, "a"),
    focusAfter(true, "a"),
    focusAfter(true, "b"),
  ]).toEqual(["H1", "INPUT", "INPUT", "H1"]);
});

test("closing gives the focus to the target once, and after that to the opener", () => {
  render(["opener", "dialog", "target"].map((id) => <input key={id} id={id} />));
  const target = { current: document.getElementById("target") };
  const { rerender } = renderHook((isOpen) => useRestoreFocus(isOpen, target), {
    initialProps: false,
  });
  const openAndClose = () => {
    document.getElementById("opener")?.focus();
    rerender(true);
    document.getElementById("dialog")?.focus();
    rerender(false);
    passFrames(2);
    return document.activeElement?.id;
  };
  expect([openAndClose(), openAndClose()]).toEqual(["target", "opener"]);
});
