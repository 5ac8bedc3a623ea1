import styles from "./MetaLine.module.css";

/** Short facts in a row, parted by bars for the eye and by commas for a screen reader. */
export function MetaLine({ facts }: { facts: (string | false | undefined)[] }) {
  const present = [...new Set(facts.filter((fact) => typeof fact === "string" && fact !== ""))];
  return (
    <p className={styles.line}>
      <span className="sr-only">{present.join(", ")}</span>
      {present.map((fact) => (
        <span key={String(fact)} aria-hidden="true" className={styles.fact}>
          {fact}
        </span>
      ))}
    </p>
  );
}
