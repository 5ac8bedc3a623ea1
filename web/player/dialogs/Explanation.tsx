import styles from "./feedback.module.css";

export function Explanation({ text }: { text: string }) {
  if (!text) return null;
  return (
    <div className={styles.explanation}>
      <h3>Explanation</h3>
      <p className={styles.notes}>{text}</p>
    </div>
  );
}
