/** The two-character symbols stand first, so that they win over their single characters. */
const SYMBOL_WORDS: Record<string, string> = {
  "**": "to the power of",
  "&&": "and",
  "||": "or",
  "<=": "less than or equal to",
  ">=": "greater than or equal to",
  "<>": "not equal to",
  "!=": "not equal to",
  "==": "double equals",
  "=": "equals",
  "+": "plus",
  "-": "minus",
  ":": "colon",
  ";": "semicolon",
  "*": "times",
  "/": "divided by",
  "%": "percent",
  "^": "caret",
  "&": "ampersand",
  "|": "pipe",
  "\\": "backslash",
  "(": "open parenthesis",
  ")": "close parenthesis",
  "[": "open bracket",
  "]": "close bracket",
  "{": "open brace",
  "}": "close brace",
  ",": "comma",
  _: "underscore",
  "<": "less than",
  ">": "greater than",
  "~": "tilde",
  "`": "backtick",
  "#": "hash",
  "@": "at",
  $: "dollar",
  "!": "exclamation",
  "?": "question mark",
  '"': "double quote",
  "'": "single quote",
};

const ANY_SYMBOL = new RegExp(
  Object.keys(SYMBOL_WORDS)
    .map((symbol) => symbol.replace(/./g, "\\$&"))
    .join("|"),
  "g",
);

/** Spells symbols out: a synthesiser passes over them, and a learner has to type them. */
export function toSpeakableText(text: string): string {
  return text
    .replace(ANY_SYMBOL, (symbol) => ` ${SYMBOL_WORDS[symbol]} `)
    .replace(/\s+/g, " ")
    .trim();
}
