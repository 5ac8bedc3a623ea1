import {
  type ChangeEvent,
  type ClipboardEvent,
  type FocusEvent,
  type KeyboardEvent,
  useCallback,
  useRef,
  useState,
} from "react";

const CODE_LENGTH = 6;
const EMPTY: readonly string[] = Array(CODE_LENGTH).fill("");

/** The digits of a code, each in a box of its own, and the keys that move between the boxes. */
export function useDigitBoxes() {
  const [digits, setDigits] = useState(EMPTY);
  const inputs = useRef<(HTMLInputElement | null)[]>([]);
  const focusBox = (index: number) => inputs.current[index]?.focus();

  const startOver = useCallback(() => {
    setDigits(EMPTY);
    inputs.current[0]?.focus();
  }, []);

  function type(index: number, text: string) {
    if (!/^\d*$/.test(text)) return;
    setDigits(digits.with(index, text.slice(-1)));
    if (text) focusBox(index + 1);
  }

  function pressKey(index: number, event: KeyboardEvent) {
    if (event.key === "Backspace") {
      const cleared = digits[index] ? index : Math.max(index - 1, 0);
      setDigits(digits.with(cleared, ""));
      focusBox(cleared);
    } else if (event.key === "ArrowLeft") {
      focusBox(index - 1);
    } else if (event.key === "ArrowRight") {
      focusBox(index + 1);
    } else if (event.key === digits[index] && !event.ctrlKey && !event.altKey) {
      // Typing a digit over itself is no change, and would not move on.
      focusBox(index + 1);
    } else {
      return;
    }
    event.preventDefault();
  }

  function paste(event: ClipboardEvent) {
    event.preventDefault();
    const pasted = event.clipboardData.getData("text").slice(0, CODE_LENGTH);
    if (!/^\d+$/.test(pasted)) return;
    const filled = digits.map((digit, index) => pasted[index] ?? digit);
    setDigits(filled);
    focusBox(filled.includes("") ? filled.indexOf("") : CODE_LENGTH - 1);
  }

  const boxes = digits.map((value, index) => ({
    value,
    "aria-label": `Verification code digit ${index + 1}`,
    ref(element: HTMLInputElement | null) {
      inputs.current[index] = element;
    },
    onChange: (event: ChangeEvent<HTMLInputElement>) => type(index, event.target.value),
    onFocus: (event: FocusEvent<HTMLInputElement>) => event.target.select(),
    onKeyDown: (event: KeyboardEvent) => pressKey(index, event),
    onPaste: paste,
  }));

  return { boxes, code: digits.includes("") ? null : digits.join(""), startOver };
}
