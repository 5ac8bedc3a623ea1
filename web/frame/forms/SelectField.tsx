import type { ComponentProps } from "react";
import { announce } from "@/frame/announcer/announce";
import { classNames } from "@/frame/styles/classNames";

/** A plain text is both key and label. */
export type SelectOption = string | { key: string; label: string };

interface SelectFieldProps extends Omit<ComponentProps<"select">, "onChange" | "children"> {
  options: readonly SelectOption[];
  /** The text of the empty first option. */
  placeholder?: string;
  onChange: (key: string) => void;
}

/** A native select that announces each choice. */
export function SelectField({
  options,
  placeholder,
  onChange,
  className,
  ...rest
}: SelectFieldProps) {
  const entries = options.map((option) =>
    typeof option === "string" ? { key: option, label: option } : option,
  );

  function choose(key: string) {
    onChange(key);
    if (key) announce(`Selected: ${entries.find((entry) => entry.key === key)?.label ?? key}`);
  }

  return (
    <select
      {...rest}
      className={classNames("input-base", className)}
      onChange={(event) => choose(event.target.value)}
    >
      <option value="">{placeholder}</option>
      {entries.map(({ key, label }) => (
        <option key={key} value={key}>
          {label}
        </option>
      ))}
    </select>
  );
}
