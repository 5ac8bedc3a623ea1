import type { KeyStep, TypingStep } from "@/data/records/actionStep";
import { isSameChord, splitChord } from "@/exercise/chords/canonicalChord";
import { chordToTypedText } from "@/exercise/chords/typedText";
import {
  type RecorderKeywords,
  type SpokenStep,
  splitIntoSpokenSteps,
  type TranscriptWord,
} from "./spokenSteps";

/** A chord with its time in milliseconds from the start of the recording. */
interface RecordedChord {
  key: string;
  timestamp: number;
}

/** Pressing these stands for saying the first step keyword and the first closing keyword. */
const STEP_START_MARKER = "Ctrl+Alt+Shift+N";
const DONE_MARKER = "Ctrl+Alt+Shift+M";

/** More plain words than this, with no instruction, are taken as dictated text. */
const MOST_WORDS_OF_A_KEY_STEP = 3;

function markerKeyword(chord: string, keywords: RecorderKeywords): string | undefined {
  if (isSameChord(chord, STEP_START_MARKER)) return keywords.stepStart[0] ?? "STEP";
  if (isSameChord(chord, DONE_MARKER)) return keywords.complete[0] ?? "DONE";
  return undefined;
}

function dictatedChord(words: string[]): string {
  const names = words
    .join(" ")
    .toLowerCase()
    .replaceAll("control", "ctrl")
    .replaceAll("option", "alt")
    .replaceAll("command", "cmd")
    .replace(/plus|and|with|together/g, " ")
    .split(/\s+/);
  return [...new Set(names.filter(Boolean))].join("+");
}

/** The listener reports some presses as they build up: Meta, then Meta+E. Keeps the full ones. */
function finishedChords(chords: string[]): string[] {
  return chords.filter((chord, index) => {
    const parts = splitChord(chord);
    const next = splitChord(chords[index + 1] ?? "");
    return !(next.length > parts.length && parts.every((part) => next.includes(part)));
  });
}

function typingSteps(spoken: SpokenStep, chords: string[]): TypingStep[] {
  const typed = chords.map(chordToTypedText).join("");
  return [{ type: "typing", text: typed.trim() ? typed : spoken.main.join(" ") }];
}

/** One step for each chord, since a learner can only press one at a time. */
function keySteps(spoken: SpokenStep, chords: string[]): KeyStep[] {
  const dictated = dictatedChord(spoken.validationKey);
  const [key = "", ...furtherKeys] = dictated ? [dictated] : finishedChords(chords);
  const first: KeyStep = { type: "press_key", key };
  if (spoken.preCommand.length > 0) first.instructionPreCommand = spoken.preCommand.join(" ");
  if (spoken.instruction.length > 0) first.instruction = spoken.instruction.join(" ");
  return [first, ...furtherKeys.map((key): KeyStep => ({ type: "press_key", key }))];
}

function toActionSteps(spoken: SpokenStep, chords: string[]): (TypingStep | KeyStep)[] {
  const isExplained = spoken.preCommand.length > 0 || spoken.instruction.length > 0;
  const isTyping =
    spoken.saidTyping || (!isExplained && spoken.main.length > MOST_WORDS_OF_A_KEY_STEP);
  const hasContent =
    chords.length > 0 ||
    isExplained ||
    dictatedChord(spoken.validationKey) !== "" ||
    (isTyping && spoken.main.join("").trim() !== "");
  if (!hasContent) return [];
  return isTyping ? typingSteps(spoken, chords) : keySteps(spoken, chords);
}

/** Turns a creator's spoken walkthrough, and the keys pressed during it, into action steps. */
export function buildActionsFromRecording(
  words: readonly TranscriptWord[],
  keys: readonly RecordedChord[],
  keywords: RecorderKeywords,
): (TypingStep | KeyStep)[] {
  const allWords = [...words];
  const pressed: RecordedChord[] = [];
  for (const { key, timestamp } of keys.toSorted((a, b) => a.timestamp - b.timestamp)) {
    const text = markerKeyword(key, keywords);
    if (text) allWords.push({ text, start: timestamp, end: timestamp + 1 });
    else pressed.push({ key, timestamp });
  }
  allWords.sort((a, b) => a.start - b.start);

  const spokenSteps = splitIntoSpokenSteps(allWords, keywords);
  const steps = spokenSteps.flatMap((spoken, index) => {
    const nextStart = spokenSteps[index + 1]?.start ?? Infinity;
    const isInStep = ({ timestamp }: RecordedChord) =>
      timestamp >= spoken.start && timestamp < nextStart && timestamp <= (spoken.end ?? Infinity);
    return toActionSteps(
      spoken,
      pressed.filter(isInStep).map(({ key }) => key),
    );
  });
  // Counts only: the keys were typed in other programs and may hold a password.
  console.info("Built actions from recording:", {
    words: words.length,
    keys: keys.length,
    steps: steps.length,
  });
  return steps;
}
