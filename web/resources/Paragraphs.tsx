import styles from "./Paragraphs.module.css";

/** Authored texts, one paragraph each, with their line breaks kept. */
export function Paragraphs({ texts }: { texts: readonly string[] }) {
  return texts.map((text, index) => (
    <p key={index} className={styles.paragraph}>
      {text}
    </p>
  ));
}
