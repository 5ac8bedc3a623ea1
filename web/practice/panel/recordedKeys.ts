import { getRecordedKeys } from "@/bridge/keyListener";
import { unquoteChord } from "@/exercise/steps/stepMatching";

/** Drops the bare Ctrl or Insert that the listener may record just before a chord with it. */
function cleanRecordedKeys(recorded: string[][]): string[][] {
  const chords = recorded.map(([chord = ""]) => unquoteChord(chord));
  const leadsIntoNext = (chord: string, index: number) =>
    ["Ctrl", "Insert"].includes(chord) && chords[index + 1]?.startsWith(`${chord}+`);
  return chords.filter((chord, index) => !leadsIntoNext(chord, index)).map((chord) => [chord]);
}

/** The keys since the previous answer, wrong ones included. A step counts even without them. */
export async function takeRecordedKeys(): Promise<string[][]> {
  try {
    return cleanRecordedKeys(await getRecordedKeys());
  } catch (error) {
    console.warn("[GUIDED] Could not read the recorded keys:", error);
    return [];
  }
}
