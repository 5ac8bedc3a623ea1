import type { ComponentProps } from "react";

interface FileChooserProps extends Omit<ComponentProps<"input">, "type" | "onChange"> {
  onChoose: (file: File) => void;
}

/** A hidden file input, which a button opens with `ref.current.click()`. */
export function FileChooser({ onChoose, ...input }: FileChooserProps) {
  return (
    <input
      {...input}
      type="file"
      hidden
      onChange={({ target }) => {
        const file = target.files?.[0];
        // Without this, choosing the same file again would be no change.
        target.value = "";
        if (file) onChoose(file);
      }}
    />
  );
}
