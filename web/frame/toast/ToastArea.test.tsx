import { act, render } from "@testing-library/react";
import { expect, onTestFinished, test, vi } from "vitest";
import { showToast } from "./showToast";
import { ToastArea } from "./ToastArea";

test("a toast is replaced by its id, and only the newest one's time counts", () => {
  vi.useFakeTimers();
  onTestFinished(() => void vi.useRealTimers());
  const { container } = render(<ToastArea />);
  const shownAfter = (ms: number) => {
    act(() => vi.advanceTimersByTime(ms));
    return container.textContent;
  };

  act(() => showToast("error", "Failed", { id: "save" }));
  act(() => showToast("loading", "Saving", { id: "save" }));
  expect(shownAfter(60_000)).toBe("Saving");
  act(() => showToast("success", "Saved", { id: "save" }));
  expect(shownAfter(4999)).toBe("Saved");
  expect(shownAfter(1)).toBe("");
});
