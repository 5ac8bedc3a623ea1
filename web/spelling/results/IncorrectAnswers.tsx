import type { SpellingIncorrectRow } from "@/data/records/attempt";
import { Card } from "@/frame/controls/Card";
import styles from "./results.module.css";

const COLUMNS = [
  ["questionType", "Question Type"],
  ["questionDescription", "Description"],
  ["userAnswer", "User Answer"],
  ["correctAnswer", "Correct Answer"],
] as const;

export function IncorrectAnswers({ rows }: { rows: SpellingIncorrectRow[] }) {
  if (rows.length === 0) return null;
  return (
    <Card
      as="section"
      padded={false}
      aria-label="Incorrect answers"
      tabIndex={0}
      className={styles.mistakes}
    >
      <table className="data-table">
        <caption className="sr-only">Incorrect answers</caption>
        <thead>
          <tr>
            {COLUMNS.map(([field, title]) => (
              <th key={field} scope="col">
                {title}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={`${row.correctAnswer} ${row.questionDescription}`}>
              {COLUMNS.map(([field]) => (
                <td key={field}>{row[field] || "-"}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </Card>
  );
}
