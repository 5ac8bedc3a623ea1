import { type KeyboardEvent, useEffect, useRef, useState } from "react";
import { steppedIndex } from "@/spelling/controls/useFocusCycle";
import styles from "./settings.module.css";
import type { Voice } from "./settingsRules";

interface VoiceListboxProps {
  id: string;
  voices: Voice[];
  selected: string;
  onChoose: (name: string) => void;
  onClose: () => void;
}

/** Holds the focus for as long as it is open: Tab walks it as the arrow keys do. */
export function VoiceListbox({ id, voices, selected, onChoose, onClose }: VoiceListboxProps) {
  const [active, setActive] = useState(() =>
    Math.max(
      0,
      voices.findIndex(({ name }) => name === selected),
    ),
  );
  const list = useRef<HTMLDivElement>(null);
  useEffect(() => list.current?.querySelectorAll("div")[active]?.focus(), [active]);

  function choose(name: string) {
    onChoose(name);
    onClose();
  }

  function onKeyDown(event: KeyboardEvent, name: string) {
    const { key, altKey, shiftKey } = event;
    const step = { ArrowDown: 1, ArrowUp: -1, Tab: shiftKey ? -1 : 1 }[key];
    if (key === "Escape" || (altKey && key === "ArrowUp")) onClose();
    else if (key === "Enter" || key === " ") choose(name);
    else if (step) setActive(steppedIndex(active, step, voices.length));
    else if (!key.startsWith("Arrow")) return;
    event.preventDefault();
    event.stopPropagation();
  }

  return (
    <div ref={list} id={id} role="listbox" aria-label="Voice" className={styles.voices}>
      {voices.map(({ name, lang }, index) => (
        <div
          key={`${name} ${lang}`}
          role="option"
          aria-selected={name === selected}
          tabIndex={index === active ? 0 : -1}
          onClick={() => choose(name)}
          onKeyDown={(event) => onKeyDown(event, name)}
        >
          {name} ({lang})
        </div>
      ))}
    </div>
  );
}
