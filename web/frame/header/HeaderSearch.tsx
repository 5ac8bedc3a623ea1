import { Search, X } from "lucide-react";
import { type RefObject, useRef } from "react";
import { IconButton } from "@/frame/controls/IconButton";
import { AnswerField } from "@/frame/forms/AnswerField";
import { classNames } from "@/frame/styles/classNames";
import styles from "./HeaderSearch.module.css";

export interface HeaderSearchProps {
  value?: string;
  onChange?: (text: string) => void;
  onSearch?: (text: string) => void;
  /** The focus has left the form. */
  onLeave?: () => void;
  placeholder?: string;
  ariaLabel?: string;
  clearLabel?: string;
  inputRef?: RefObject<HTMLInputElement | null>;
  className?: string;
}

export function HeaderSearch({
  value = "",
  onChange,
  onSearch,
  onLeave,
  placeholder = "Search...",
  ariaLabel = "Search",
  clearLabel = "Clear search",
  inputRef,
  className,
}: HeaderSearchProps) {
  const ownRef = useRef<HTMLInputElement>(null);
  const input = inputRef ?? ownRef;

  function clear() {
    onChange?.("");
    input.current?.focus();
  }

  return (
    // biome-ignore lint/a11y/useSemanticElements: <search> cannot be submitted
    <form
      role="search"
      className={className}
      onSubmit={(event) => {
        event.preventDefault();
        onSearch?.(value);
      }}
      onBlur={(event) => event.currentTarget.contains(event.relatedTarget) || onLeave?.()}
    >
      <AnswerField className={styles.field}>
        <Search aria-hidden className={styles.magnifier} />
        <input
          ref={input}
          type="search"
          aria-label={ariaLabel}
          placeholder={placeholder}
          value={value}
          onChange={(event) => onChange?.(event.target.value)}
          className={classNames("input-base", styles.input)}
          data-learner-answer-input=""
        />
        {value.trim() && (
          <IconButton
            icon={<X />}
            label={clearLabel}
            size="xs"
            variant="transparent"
            className={styles.clear}
            onClick={clear}
          />
        )}
      </AnswerField>
    </form>
  );
}
