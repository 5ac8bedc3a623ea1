import styles from "./cards.module.css";

interface FactProps {
  label: string;
  /** A list is shown one entry to a line. */
  text?: string | string[];
  /** Puts the label on a line of its own. */
  stacked?: boolean;
}

/** A labelled text with its line breaks kept; nothing when the text is empty. */
export function Fact({ label, text = "", stacked }: FactProps) {
  const lines = [text].flat().join("\n");
  if (!lines) return null;
  return (
    <p className={styles.fact}>
      <strong className={stacked ? styles.stacked : undefined}>{label}</strong> {lines}
    </p>
  );
}
