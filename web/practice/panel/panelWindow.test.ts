import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { FakeHost } from "@/practice/testing/FakeHost";
import { hideGuidedPanel, listenPanelHiddenByShortcut, showGuidedPanel } from "./panelWindow";

let host: FakeHost;
let isVisible: boolean;
const played: string[] = [];

beforeEach(() => {
  host = FakeHost.install();
  isVisible = false;
  played.length = 0;
  vi.useFakeTimers();
  vi.stubGlobal(
    "Audio",
    class {
      currentTime = 0;
      constructor(readonly src: string) {}
      pause() {}
      async play() {
        played.push(this.src.includes("Open") ? "open" : "close");
      }
    },
  );
  Object.assign(host.commands, {
    "plugin:window|get_all_windows": () => ["main", "panel"],
    "plugin:window|is_visible": () => isVisible,
    "plugin:window|current_monitor": () => ({
      position: { x: 0, y: 0 },
      size: { width: 1280 },
      scaleFactor: 1,
    }),
  });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const windowCalls = () =>
  ["show", "hide", "set_position"].flatMap((name) =>
    host.callsOf(`plugin:window|${name}`).map(() => name),
  );
const disarmed = () =>
  host.callsOf("plugin:key-listener|set_system_action_capture_armed").map(({ armed }) => armed);

it("shows a hidden panel once, with its sound, at the top right, and leaves a shown one be", async () => {
  await showGuidedPanel();
  isVisible = true;
  await vi.advanceTimersByTimeAsync(1000);
  await showGuidedPanel();
  expect(windowCalls()).toEqual(["show", "set_position"]);
  expect(host.callsOf("plugin:window|set_position")).toEqual([{ label: "panel", x: 880, y: 20 }]);
  expect(played).toEqual(["open"]);
});

it("always ends capture, and sounds the closing once for a hide that the shell repeats", async () => {
  await hideGuidedPanel();
  expect([windowCalls(), played]).toEqual([[], []]);

  isVisible = true;
  await hideGuidedPanel();
  const stopListening = listenPanelHiddenByShortcut();
  host.emit("panel-hidden-by-shortcut");
  await vi.advanceTimersByTimeAsync(0);
  stopListening();

  expect(windowCalls()).toEqual(["hide"]);
  expect(played).toEqual(["close"]);
  expect(disarmed()).toEqual([false, false, false]);
  expect(host.callsOf("plugin:key-listener|stop_key_listener")).toHaveLength(3);
});

it("does nothing with a panel window that is not there, but still ends capture", async () => {
  host.commands["plugin:window|get_all_windows"] = () => ["main"];
  await showGuidedPanel();
  await hideGuidedPanel();
  expect([windowCalls(), played, disarmed()]).toEqual([[], [], [false]]);
});
