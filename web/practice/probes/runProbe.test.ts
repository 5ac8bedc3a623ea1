import { beforeEach, expect, it } from "vitest";
import { testExercise } from "@/exercise/model/testExercises";
import type { ProbeConfig, ProbeValue } from "@/exercise/probes/probeDescriptors";
import { FakeHost } from "@/practice/testing/FakeHost";
import { runProbe } from "./runProbe";

// Bin      Budget   .hidden
// Notes    Album
// Desktop.INI
const layout = [
  { name: "Budget", row: 1, column: 2 },
  { name: "Bin", row: 1, column: 1 },
  { name: "Desktop.INI", row: 3, column: 1 },
  { name: "Notes", row: 2, column: 1 },
  { name: ".hidden", row: 1, column: 3 },
  { name: "Album", row: 2, column: 2 },
];
const taskbar = [
  { name: "Start", position: 1, kind: "start", isRunning: true },
  { name: "File Explorer", position: 2, kind: "app", isRunning: false },
  { name: "Word - 1 running window", position: 3, kind: "app", isRunning: true },
];

let host: FakeHost;

beforeEach(() => {
  host = FakeHost.install();
  Object.assign(host.commands, {
    enumerate_desktop_items: () => layout,
    get_desktop_layout: () => layout,
    get_desktop_first_item: () => layout[0],
    get_desktop_last_item: () => layout.at(-1),
    get_desktop_focused_item: () => ({ name: "notes " }),
    get_taskbar_layout: () => taskbar,
    check_special_folder_path_exists: () => ({ exists: true, isFile: true, isDirectory: false }),
  });
});

const probe = (probeType: string, config?: ProbeConfig) =>
  runProbe(testExercise("dynamic-answer", { answerSource: { kind: "probe", probeType, config } }));

it.each<[string, ProbeValue, ProbeConfig?]>([
  ["ALWAYS_PASS", ""],
  ["DESKTOP_ITEM_COUNT", 4],
  ["DESKTOP_ITEM_COUNT", 6, { includeHidden: true }],
  ["DESKTOP_ITEM_COUNT", 2, { startsWith: "b" }],
  ["DESKTOP_FOCUSED_ITEM_NAME", "notes "],
  ["DESKTOP_FOCUSED_ITEM_POSITION", 4],
  ["DESKTOP_FIRST_ITEM_NAME", "Budget"],
  ["DESKTOP_LAST_ITEM_NAME", "Album"],
  ["DESKTOP_ITEM_POSITION", 2, { itemName: " bin" }],
  ["DESKTOP_ITEM_ROW", 2, { itemName: "Notes" }],
  ["DESKTOP_ITEM_COLUMN", 1, { itemName: "Notes" }],
  ["DESKTOP_COUNT_ITEMS_IN_ROW", 2, { row: "2" }],
  ["DESKTOP_COUNT_ITEMS_IN_COLUMN", 0, { column: 9 }],
  ["DESKTOP_FIRST_ROW", ["Bin", "Budget", ".hidden"]],
  ["DESKTOP_LAST_ROW", ["Desktop.INI"]],
  ["DESKTOP_FIRST_COLUMN", ["Bin", "Notes", "Desktop.INI"]],
  ["DESKTOP_LAST_COLUMN", [".hidden"]],
  ["DESKTOP_FIRST_ROW_ITEM_COUNT", 3],
  ["DESKTOP_LAST_COLUMN_ITEM_COUNT", 1],
  ["TASKBAR_NTH_ITEM_NAME", "File Explorer", { index: 2 }],
  ["TASKBAR_FIRST_ITEM_NAME", "Start"],
  ["TASKBAR_LAST_ITEM_NAME", "Word - 1 running window"],
  ["TASKBAR_ITEM_COUNT", 3],
  ["TASKBAR_RUNNING_ITEM_COUNT", 1],
  ["TASKBAR_ITEM_POSITION", 3, { itemName: "word" }],
  ["SPECIAL_FOLDER_FILE_EXISTS", true, { specialFolder: "music", relativePath: "a" }],
  ["SPECIAL_FOLDER_DIRECTORY_EXISTS", false, { specialFolder: "Music", relativePath: "a" }],
])("%s reads %j", async (probeType, value, config) => {
  expect(await probe(probeType, config)).toEqual(value);
});

it.each<[string, string, ProbeConfig?]>([
  ["DESKTOP_ITEM_ROW", "requires a configured item name"],
  ["DESKTOP_ITEM_POSITION", 'could not find "Tax" on the desktop', { itemName: "Tax" }],
  ["TASKBAR_NTH_ITEM_NAME", "requires a configured position (1 or greater)", { index: 2.5 }],
  ["TASKBAR_NTH_ITEM_NAME", "found no item at position 4", { index: 4 }],
  ["SPECIAL_FOLDER_FILE_EXISTS", "requires a supported special folder", { specialFolder: "C:" }],
  ["SPECIAL_FOLDER_FILE_EXISTS", "requires a relative path", { specialFolder: "Music" }],
])("%s %s", async (probeType, problem, config) => {
  await expect(probe(probeType, config)).rejects.toMatchObject({
    name: "ProbeUnsupportedError",
    message: `${probeType} ${problem}`,
  });
});

it("fails on an unknown type and on a desktop that is unreadable or empty", async () => {
  await expect(probe("NOPE")).rejects.toThrow('No probe registered for "NOPE"');
  host.refuse("get_taskbar_layout", "no access");
  await expect(probe("TASKBAR_ITEM_COUNT")).rejects.toThrow(
    "could not read the taskbar: no access",
  );
  host.commands.enumerate_desktop_items = () => [];
  expect(await probe("DESKTOP_ITEM_COUNT")).toBe(0);
  await expect(probe("DESKTOP_FOCUSED_ITEM_POSITION")).rejects.toThrow("found no desktop items");
});
