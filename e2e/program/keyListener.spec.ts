import type { TimedKey } from "../../web/bridge/keyListener.ts";
import { expect, test } from "../support/program/fixtures.ts";
import type { Program } from "../support/program/program.ts";

const listener = <Result>(program: Program, command: string, args?: object) =>
  program.main.invoke<Result>(`plugin:key-listener|${command}`, args);

async function expectListener(program: Program, state: "running" | "stopped"): Promise<void> {
  const latest = () => program.output.match(/(Registered|Unregistered) WM_HOTKEY/g)?.at(-1);
  await expect.poll(latest).toMatch(state === "running" ? "Registered" : "Unregistered");
}

test("an attempt's keys are reported once and kept, however often the learner switches", async ({
  program,
  desktop,
}) => {
  await program.start();
  const reported = await program.panel.record<string>("key-pressed");
  await listener(program, "set_system_action_capture_armed", { armed: true });
  const editor = await desktop.openOtherProgram();

  await expectListener(program, "running");
  await desktop.press("h", "Shift+i");
  await program.focus();
  await expectListener(program, "stopped");
  await desktop.activate(editor.window);
  await expectListener(program, "running");
  await desktop.press("7", "Control+s");
  await program.focus();
  await expectListener(program, "stopped");

  const chords = ["H", "Shift+I", "7", "Ctrl+S"];
  const record = await listener<TimedKey[]>(program, "get_recorded_keys_with_timestamps");
  expect(record).toEqual(chords.map((key) => ({ key, timestamp: expect.closeTo(Date.now(), -6) })));

  await listener(program, "set_system_action_capture_armed", { armed: false });
  await desktop.activate(editor.window);
  await desktop.type("unseen");
  await expect.poll(editor.typed).toBe("hI7\x13unseen");
  expect(reported).toEqual(chords);
  expect(program.output).not.toMatch(/Shift\+I|Ctrl\+S/);
});

test("a watched shortcut is reported in our own window, and Alt+Shift+K ends a manual run", async ({
  program,
  desktop,
}) => {
  await program.start();
  const reported = await program.panel.record<string>("key-pressed");
  await listener(program, "set_system_action_capture_armed", { armed: true });
  await listener(program, "set_os_shortcut_watch", { patterns: ["q + WIN"] });
  await desktop.press("Meta+q");
  await expect.poll(() => reported).toEqual(["Meta+Q"]);

  await listener(program, "start_key_listener");
  await desktop.press("F7");
  expect(await listener(program, "get_recorded_keys")).toEqual([["F7"]]);
  await desktop.press("Alt+Shift+K");
  await expectListener(program, "stopped");
});
