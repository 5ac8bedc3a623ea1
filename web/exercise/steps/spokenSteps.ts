/** A recognised word, with its times in milliseconds from the start of the recording. */
export interface TranscriptWord {
  text: string;
  start: number;
  end: number;
}

/** The words with which a creator structures a spoken walkthrough. */
export interface RecorderKeywords {
  stepStart: readonly string[];
  complete: readonly string[];
  typing: readonly string[];
  preCommand: readonly string[];
  instruction: readonly string[];
  validationKey: readonly string[];
}

type Section = "main" | "preCommand" | "instruction" | "validationKey";

/** What was said between one step keyword and the next. */
export interface SpokenStep extends Record<Section, string[]> {
  start: number;
  /** Set when the creator closed the step with a keyword. */
  end?: number;
  saidTyping: boolean;
}

const KEYWORD_KINDS = [
  "stepStart",
  "complete",
  "typing",
  "preCommand",
  "instruction",
  "validationKey",
] as const;

function normaliseWord(word = ""): string {
  const letters = word.toUpperCase().replace(/[^A-Z]/g, "");
  return letters === "TYP" ? "TYPE" : letters;
}

/** Splits words, given in the order spoken, into steps. Words outside every step are dropped. */
export function splitIntoSpokenSteps(
  words: readonly TranscriptWord[],
  keywords: RecorderKeywords,
): SpokenStep[] {
  const steps: SpokenStep[] = [];
  const unread = [...words];
  let open: SpokenStep | undefined;
  let section: Section = "main";

  for (let word = unread.shift(); word; word = unread.shift()) {
    const said = normaliseWord(word.text);
    const kind = KEYWORD_KINDS.find((candidate) =>
      keywords[candidate].some((keyword) => normaliseWord(keyword) === said),
    );
    if (kind === "stepStart") {
      open = {
        start: Math.min(word.start, word.end),
        saidTyping: false,
        main: [],
        preCommand: [],
        instruction: [],
        validationKey: [],
      };
      steps.push(open);
      section = "main";
      continue;
    }
    if (!open) continue;
    if (kind === "complete") {
      open.end = Math.max(word.start, word.end);
      open = undefined;
    } else if (kind === "typing") {
      open.saidTyping = true;
      section = "main";
    } else if (kind) {
      section = kind;
    } else if (said === "VALIDATION" && normaliseWord(unread[0]?.text) === "KEY") {
      unread.shift();
      section = "validationKey";
    } else {
      open[section].push(word.text);
    }
  }
  return steps.sort((first, second) => first.start - second.start);
}
