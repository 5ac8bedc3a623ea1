// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { canonicalChord, isSameChord } from "./canonicalChord";
import { chordSkipReason } from "./chordSkipReason";
import { normaliseChord, updateKeyLatch } from "./keyEventChord";
import { chordToTypedText } from "./typedText";
import { canWatchReport, watchPatternVariants } from "./watchPatterns";

describe("written chords", () => {
  it.each([
    ["= + Ctrl + Shift", ["Ctrl+Shift+=", "Ctrl+Plus", "Ctrl++", "Shift + Ctrl + equals"]],
    ["1 + Shift", ["Shift+1", "!", "bang"]],
    ["D + Meta", ["Win+D", "super+D", "Meta+D"]],
    ["Alt + ArrowLeft", ["Option+Left", "Alt+ArrowLeft"]],
    ["ctrl + s", ["ctrl+s"]],
    ["", ["+", " "]],
  ])("have the canonical form %j", (form, spellings) => {
    expect(spellings.map(canonicalChord)).toEqual(spellings.map(() => form));
  });

  it.each([
    ["ctrl+s", "Ctrl+S", true],
    ["ctrl+shift+plus", "Ctrl+Shift+=", true],
    ["Ctrl+S", "Ctrl+Shift+S", false],
    ["", "", false],
  ])("%j and %j are the same press: %s", (first, second, same) => {
    expect(isSameChord(first, second)).toBe(same);
  });

  it("type what a US keyboard types", () => {
    const chords = ["A", "Shift+A", "Space", "Shift+/", "Shift+`", "'", "Ctrl+A", "Enter", "Shift"];
    expect(chords.map(chordToTypedText)).toEqual(["a", "A", " ", "?", "~", "'", "", "", ""]);
  });

  it("are watched in every spelling, but left to the watch only if it can report them", () => {
    expect(watchPatternVariants("Ctrl + S")).toEqual(["Ctrl+S", "Ctrl + S"]);
    expect(watchPatternVariants("Meta+d")).toEqual(["Meta+d", "Meta+D"]);
    expect(watchPatternVariants("Alt+Shift+Tab")).toEqual(["Alt+Shift+Tab", "Alt+Tab"]);

    const reportable = ["ctrl + s", "Space", "7", "Meta", "Win+D", "Insert+ArrowDown", "Insert"];
    const beyondIt = ["F2", "Backspace", "Ctrl+Delete", "'", "!", "Ctrl++", "Alt+Left", "Ctrl"];
    expect([...reportable, ...beyondIt].filter(canWatchReport)).toEqual(reportable);
  });
});

describe("key events of a page", () => {
  const down = (key: string, code: string, more: KeyboardEventInit = {}) =>
    new KeyboardEvent("keydown", { key, code, ...more });
  const released = { insertHeld: false, superHeld: false };

  it.each([
    [down("!", "Digit1", { shiftKey: true }), "Shift+1", undefined],
    [down("ы", "KeyS", { ctrlKey: true, shiftKey: true }), "Ctrl+Shift+S", undefined],
    [down("End", "Numpad1"), "1", undefined],
    [down("F5", "F5"), "F5", undefined],
    [down("Control", "ControlLeft", { ctrlKey: true }), "Ctrl", undefined],
    [down("U", "KeyU", { altKey: true, shiftKey: true }), "Shift+Alt+U", undefined],
    [down("a", "KeyA", { repeat: true }), "A", "repeat"],
    [down("Meta", "MetaLeft", { metaKey: true }), null, "modifier-only-or-unmapped"],
    [down("Super", "OSLeft"), null, "modifier-only-or-unmapped"],
    [down("d", "KeyD", { metaKey: true }), "Meta+D", "native-poller (Win/Meta, Alt+Tab)"],
    [down("c", "KeyC", { ctrlKey: true }), "Ctrl+C", "editing-clipboard-shortcut"],
    [down("Delete", "Delete", { shiftKey: true }), "Shift+Delete", "editing-clipboard-shortcut"],
    [down("O", "KeyO", { altKey: true, shiftKey: true }), "Shift+Alt+O", "app-shortcut"],
  ])("%# gives its chord and its reason to be skipped", (event, chord, reason) => {
    expect([normaliseChord(event, released), chordSkipReason(event, released)]).toEqual([
      chord,
      reason,
    ]);
  });

  it("are never captured from a text field", () => {
    const event = down("a", "KeyA");
    document.createElement("input").dispatchEvent(event);
    expect(chordSkipReason(event, released)).toBe("editable-target");
  });

  // WebKitGTK sets no modifier flag for the Windows key, which it names "Super".
  it.each([
    [down("Insert", "Insert"), "Insert+ArrowDown", undefined],
    [down("Super", "OSLeft"), "Meta+ArrowDown", "native-poller (Win/Meta, Alt+Tab)"],
  ])("carry modifier %# for as long as it is held", (modifier, chord, reason) => {
    const latch = { insertHeld: false, superHeld: false };
    const arrow = down("ArrowDown", "ArrowDown");
    updateKeyLatch(modifier, latch);
    expect([normaliseChord(arrow, latch), chordSkipReason(arrow, latch)]).toEqual([chord, reason]);
    const { key, code } = modifier;
    updateKeyLatch(new KeyboardEvent("keyup", { key, code }), latch);
    expect([normaliseChord(arrow, latch), chordSkipReason(arrow, latch)]).toEqual([
      "ArrowDown",
      undefined,
    ]);
  });
});
