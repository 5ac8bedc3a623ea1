import { Card } from "@/frame/controls/Card";
import type { ScoreSummary } from "@/player/results/figures/useScoreSummary";
import styles from "./TemplateCourseScore.module.css";

/** The plain score of a template course that names no score page of its own. */
export function TemplateCourseScore({ summary }: { summary: ScoreSummary | null }) {
  const { type, id, totalExercises, correctExercises, score, maxScore, actions } = summary ?? {};
  const percent = maxScore ? (((score ?? 0) / maxScore) * 100).toFixed(2) : "0";
  return (
    <Card className={styles.score}>
      <h1>
        Score for {type} {id}
      </h1>
      <p>Total Exercise: {totalExercises}</p>
      <p>Correct: {correctExercises}</p>
      <p>
        Score: {score} / {maxScore} ({percent}%)
      </p>
      {actions && actions.length > 0 && (
        <table aria-label="Score Table" className="data-table">
          <thead>
            <tr>
              <th scope="col">Exercise</th>
              <th scope="col">Correct Answer</th>
              <th scope="col">Your Answer</th>
              <th scope="col">Score</th>
            </tr>
          </thead>
          <tbody>
            {actions.map(({ id: exerciseId, data }) => (
              <tr key={exerciseId}>
                <th scope="row">{data?.exercise?.question}</th>
                <td>{String(data?.exercise?.data?.templateData?.correct ?? "")}</td>
                <td>{String(data?.userAnswer ?? "")}</td>
                <td>{data?.score}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Card>
  );
}
