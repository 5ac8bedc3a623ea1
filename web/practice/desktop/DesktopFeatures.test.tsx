import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { announce } from "@/frame/announcer/announce";
import { FakeHost } from "@/practice/testing/FakeHost";
import { DesktopFeatures } from "./DesktopFeatures";

vi.mock("@/frame/announcer/announce");
vi.mock("@/practice/sounds/soundPlayer");

const HOUR = 3_600_000;
let host: FakeHost;

const wait = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
const notification = () => screen.queryByRole("dialog", { name: "Update Available" });

function offer(version: string) {
  host.commands["plugin:updater|check"] = () => ({ version, body: "", rawJson: { platforms: {} } });
}

beforeEach(async () => {
  vi.useFakeTimers();
  host = FakeHost.install();
  host.refuse("plugin:global-shortcut|register");
  render(<DesktopFeatures />);
  await wait();
});
afterEach(() => vi.useRealTimers());

it("offers each newer version once, and lets a failed install be tried again", async () => {
  offer("2.1.0");
  await wait(HOUR);
  expect(notification()).not.toBeNull();
  fireEvent.keyDown(document.body, { key: "Escape" });
  await wait(HOUR);
  expect(notification()).toBeNull();

  offer("2.2.0");
  await wait(HOUR);
  host.refuse("download_and_install_update");
  for (const tries of [1, 2]) {
    fireEvent.click(screen.getByRole("button", { name: "Install Update" }));
    await wait();
    expect(host.callsOf("download_and_install_update")).toHaveLength(tries);
  }
  expect(announce).toHaveBeenLastCalledWith(
    "Failed to install update. Please try again.",
    "assertive",
  );
});

it("speaks on Alt+Shift+J from its own page and from the key listener", async () => {
  fireEvent.keyDown(document.body, { key: "Ô", code: "KeyJ", altKey: true, shiftKey: true });
  for (const chord of ["Alt+Shift+J", "Shift+Alt+J", "Alt+J"]) host.emit("key-pressed", chord);
  expect(host.callsOf("plugin:speech|speak_current_instruction")).toHaveLength(3);
});
