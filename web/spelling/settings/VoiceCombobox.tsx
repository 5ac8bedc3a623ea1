import { useInteractOutside } from "@react-aria/interactions";
import { ChevronDown } from "lucide-react";
import { type KeyboardEvent, useId, useRef, useState } from "react";
import { Button } from "@/frame/controls/Button";
import { steppedIndex } from "@/spelling/controls/useFocusCycle";
import styles from "./settings.module.css";
import type { Voice } from "./settingsRules";
import { VoiceListbox } from "./VoiceListbox";

interface VoiceComboboxProps {
  voices: Voice[];
  selected: string;
  onChoose: (name: string) => void;
  say: (message: string) => void;
}

export function VoiceCombobox({ voices, selected, onChoose, say }: VoiceComboboxProps) {
  const [isOpen, setOpen] = useState(false);
  const field = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const listId = useId();

  function close() {
    setOpen(false);
    button.current?.focus();
  }
  useInteractOutside({ ref: field, isDisabled: !isOpen, onInteractOutside: close });

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === "Escape" && isOpen) {
      event.stopPropagation();
      close();
    }
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    event.preventDefault();
    const isDown = event.key === "ArrowDown";
    if (event.altKey) return setOpen(isDown);
    const index = voices.findIndex(({ name }) => name === selected);
    const voice = voices[steppedIndex(index, isDown ? 1 : -1, voices.length)];
    if (!voice) return;
    onChoose(voice.name);
    say(`${voice.name} selected`);
  }

  return (
    <div ref={field} className={styles.voice}>
      <span className={styles.label}>Voice</span>
      <Button
        ref={button}
        variant="secondary"
        role="combobox"
        aria-label="press ALT down arrow to open voice"
        aria-haspopup="listbox"
        aria-expanded={isOpen}
        aria-controls={isOpen ? listId : undefined}
        iconEnd={<ChevronDown aria-hidden />}
        onClick={() => setOpen(!isOpen)}
        onKeyDown={onKeyDown}
      >
        {selected || "Select voice"}
      </Button>
      {isOpen && (
        <VoiceListbox
          id={listId}
          voices={voices}
          selected={selected}
          onChoose={onChoose}
          onClose={close}
        />
      )}
    </div>
  );
}
