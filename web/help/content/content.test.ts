import { expect, test } from "vitest";
import { keyboardShortcutGroups } from "@/frame/keyboard-help/keyboardShortcutGroups";
import { helpTopicTree } from "./helpTopicTree";
import { manualTopics } from "./manual";

const sheetKeys = keyboardShortcutGroups
  .flatMap((group) => group.shortcuts)
  .flatMap(({ keys }) => keys.split(" / "));

test("the manual lists every shortcut of the F1 sheet", () => {
  const listed = manualTopics.flatMap((topic) => topic.shortcuts ?? []).map(({ keys }) => keys);
  expect(listed).toEqual(expect.arrayContaining(sheetKeys));
});

test("no text names an Alt chord that neither the program nor the system has", () => {
  const known = new Set([...sheetKeys, "Alt + Tab", "Alt + F4"]);
  const named = JSON.stringify(helpTopicTree).match(/Alt \+ (Shift \+ )?\w+( Arrow)?/g) ?? [];
  expect(new Set(named)).toEqual(new Set([...known].filter((keys) => keys.startsWith("Alt"))));
});
