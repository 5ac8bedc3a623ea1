import { expect, test } from "vitest";
import { DEFAULT_SETTINGS, repairedSettings, stepSetting } from "./settingsRules";

test.each([
  ["currentFontSize", 34, 1, 36, "Zoom level is 200%"],
  ["currentFontSize", 36, 1, 36, "Maximum zoom level two hundred percent reached"],
  ["rate", 1.9, 1, 2, "Rate is now 2"],
  ["rate", 0.5, -1, 0.5, "Minimum rate 0.5 reached"],
  ["pitch", 0.2, 1, 0.3, "Pitch is now 0.3"],
  ["volume", 1, 1, 1, "Maximum volume 1 reached"],
] as const)("%s %d stepped by %d", (name, from, direction, value, message) => {
  expect(stepSetting(name, from, direction)).toEqual({ value, message });
});

const online = { name: "Neerja Online", lang: "en-IN" };
const voices = [
  online,
  { name: "Plain", lang: "en-GB" },
  { name: "Ravi", lang: "en-IN" },
  { name: "Prabhat", lang: "hi-IN" },
];

test.each([
  ["Uninstalled", voices, "Prabhat"],
  [online.name, voices, "Prabhat"],
  ["", voices.slice(0, 2), "Plain"],
  ["Plain", [online], ""],
  ["", [online], undefined],
  ["Plain", voices, undefined],
  ["en-GB", voices, undefined],
])("repairing the voice %j changes nothing else", (selectedVoice, installed, replacement) => {
  const saved = { ...DEFAULT_SETTINGS, currentFontSize: 30, rate: 0.6, selectedVoice };
  const expected = replacement === undefined ? undefined : { ...saved, selectedVoice: replacement };
  expect(repairedSettings(saved, installed)).toEqual(expected);
});
