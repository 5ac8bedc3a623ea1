/** What Shift turns each digit and punctuation key into on a US keyboard. */
export const SHIFTED_SYMBOLS: ReadonlyMap<string, string> = new Map(
  [..."`1234567890-=[]\\;',./"].map((key, index) => [key, '~!@#$%^&*()_+{}|:"<>?'.charAt(index)]),
);

const BASE_KEYS = new Map([...SHIFTED_SYMBOLS].map(([key, symbol]) => [symbol, key]));

/** Other names that authors write for keys, and the words that they say for symbols. */
const ALIASES = new Map(
  Object.entries({
    super: "Meta",
    win: "Meta",
    meta: "Meta",
    option: "Alt",
    arrowright: "ArrowRight",
    right: "ArrowRight",
    arrowleft: "ArrowLeft",
    left: "ArrowLeft",
    arrowup: "ArrowUp",
    up: "ArrowUp",
    arrowdown: "ArrowDown",
    down: "ArrowDown",
    plus: "+",
    minus: "-",
    equal: "=",
    equals: "=",
    underscore: "_",
    asterisk: "*",
    star: "*",
    hash: "#",
    pound: "#",
    tilde: "~",
    backtick: "`",
    grave: "`",
    comma: ",",
    exclamation: "!",
    bang: "!",
    at: "@",
    dollar: "$",
    percent: "%",
    caret: "^",
    ampersand: "&",
    semicolon: ";",
    colon: ":",
    apostrophe: "'",
    quote: "'",
    doublequote: '"',
    lessthan: "<",
    greaterthan: ">",
    period: ".",
    dot: ".",
    slash: "/",
    question: "?",
    backslash: "\\",
    pipe: "|",
    lbracket: "[",
    rbracket: "]",
    lbrace: "{",
    rbrace: "}",
    lparen: "(",
    rparen: ")",
  }),
);

/** The key names between the plus signs, as they are written. */
export function splitChord(chord: string): string[] {
  return chord
    .split("+")
    .map((part) => part.trim())
    .filter(Boolean);
}

/** The keys of a chord, sorted, with aliases resolved and a shifted symbol as its key and Shift. */
export function chordParts(chord: string): string[] {
  const endsWithPlusKey = chord.length > 1 && chord.endsWith("+");
  const names = [...splitChord(chord), ...(endsWithPlusKey ? ["+"] : [])].map(
    (part) => ALIASES.get(part.toLowerCase()) ?? part,
  );
  const keys = names.map((name) => BASE_KEYS.get(name) ?? name);
  if (names.some((name) => BASE_KEYS.has(name)) && !keys.includes("Shift")) keys.push("Shift");
  return keys.sort();
}

export function canonicalChord(chord: string): string {
  return chordParts(chord).join(" + ");
}

function caselessChord(chord: string): string {
  return [...new Set(chordParts(chord).map((part) => part.toLowerCase()))].sort().join(" + ");
}

/** Whether two spellings mean the same press. Case is ignored: dictated steps are lower case. */
export function isSameChord(first: string, second: string): boolean {
  const form = caselessChord(first);
  return form !== "" && form === caselessChord(second);
}
