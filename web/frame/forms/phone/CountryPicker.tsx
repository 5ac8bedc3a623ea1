import { ChevronDown } from "lucide-react";
import { type KeyboardEvent, useEffect, useRef, useState } from "react";
import { classNames } from "@/frame/styles/classNames";
import { type CountryOption, HOME_COUNTRY } from "./countries";
import styles from "./PhoneNumberField.module.css";

const TYPE_AHEAD_MS = 1000;
const ARROW_STEPS: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 };

interface CountryPickerProps {
  fieldName: string;
  countries: readonly CountryOption[];
  selected: CountryOption | undefined;
  onSelect(country: CountryOption): void;
}

export function CountryPicker({ fieldName, countries, selected, onSelect }: CountryPickerProps) {
  const [isOpen, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const typed = useRef({ text: "", at: 0 });
  const listId = `${fieldName}-country-listbox`;
  const descriptionId = `${fieldName}-country-description`;

  useEffect(() => {
    if (!isOpen) return;
    const frame = requestAnimationFrame(() =>
      focusOption(list.current, selected ? countries.indexOf(selected) : 0),
    );
    const closeIfOutside = ({ target }: Event) => {
      if (target instanceof Node && !box.current?.contains(target)) setOpen(false);
    };
    document.addEventListener("mousedown", closeIfOutside);
    document.addEventListener("focusin", closeIfOutside);
    return () => {
      cancelAnimationFrame(frame);
      document.removeEventListener("mousedown", closeIfOutside);
      document.removeEventListener("focusin", closeIfOutside);
      typed.current.text = "";
    };
  }, [isOpen, countries, selected]);

  function typeAhead(letter: string) {
    const at = Date.now();
    const text = (at - typed.current.at < TYPE_AHEAD_MS ? typed.current.text : "") + letter;
    typed.current = { text, at };
    focusOption(
      list.current,
      countries.findIndex(({ name }) => name.toLowerCase().startsWith(text)),
    );
  }

  function onKeyDown(event: KeyboardEvent<HTMLElement>) {
    const step = ARROW_STEPS[event.key];
    if (!isOpen) {
      if (event.key !== "ArrowDown") return;
      setOpen(true);
    } else if (event.key === "Escape") {
      setOpen(false);
      button.current?.focus();
    } else if (step) {
      const current = [...(list.current?.children ?? [])].indexOf(event.target as Element);
      focusOption(list.current, (current + step + countries.length) % countries.length);
    } else if (/^\p{L}$/u.test(event.key)) {
      typeAhead(event.key.toLowerCase());
    } else {
      return;
    }
    event.preventDefault();
  }

  return (
    <div ref={box} className={styles.picker}>
      <button
        ref={button}
        type="button"
        role="combobox"
        aria-label="Country code"
        aria-haspopup="listbox"
        aria-expanded={isOpen}
        aria-controls={listId}
        aria-describedby={descriptionId}
        className={classNames("input-base", styles.button)}
        onClick={() => setOpen(!isOpen)}
        onKeyDown={onKeyDown}
      >
        {(selected ?? HOME_COUNTRY).dialCode}
        <ChevronDown aria-hidden size={14} />
      </button>
      <span id={descriptionId} className="sr-only">
        Country code combobox. Press Enter or Space to expand the list. Use Arrow Up and Arrow Down
        to move through options, Enter or Space to select. Press Escape to close. Type a letter to
        jump to countries starting with that letter.
      </span>
      {isOpen && (
        <div
          ref={list}
          id={listId}
          role="listbox"
          aria-label="Country selection"
          tabIndex={-1}
          className={styles.list}
          onKeyDown={onKeyDown}
        >
          {countries.map((country) => (
            <button
              key={country.code}
              type="button"
              role="option"
              tabIndex={-1}
              aria-selected={country === selected}
              className={styles.option}
              onClick={() => {
                setOpen(false);
                onSelect(country);
              }}
            >
              {country.name} <span className={styles.dialCode}>{country.dialCode}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

function focusOption(list: HTMLElement | null, index: number): void {
  const option = list?.children[index];
  if (option instanceof HTMLElement) option.focus();
}
