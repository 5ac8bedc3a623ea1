import { Download } from "lucide-react";
import { useId, useState } from "react";
import { useNavigate } from "react-router";
import type { AttemptHistoryEntry } from "@/data/records/attempt";
import type { LearningMode } from "@/data/records/learningMode";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { MODE_LABELS } from "@/player/page/modeLabels";
import { completionTimeText } from "@/player/results/figures/attemptSnapshot";
import { downloadAttemptPdf } from "@/player/results/report/downloadAttemptPdf";
import type { ChapterAttempts } from "./attemptLists";
import styles from "./history.module.css";
import { attemptResultPath } from "./historyPaths";

const MODES: LearningMode[] = ["learn", "test"];
const COLUMNS = ["Attempt No.", "Completion date & time", "Score", "Result", "Actions"];
const SHOWN_ATTEMPTS = 3;

export function ChapterAttemptsSection({ latest, attempts }: ChapterAttempts) {
  const { chapterTitle, moduleTitle } = latest;
  const [mode, setMode] = useState<LearningMode>("learn");
  const headingId = useId();
  const moduleId = useId();
  const rows = attempts.filter((attempt) => attempt.mode === mode).slice(0, SHOWN_ATTEMPTS);

  return (
    <Card
      as="section"
      aria-labelledby={headingId}
      aria-describedby={moduleTitle ? moduleId : undefined}
      className={styles.chapter}
    >
      <div className={styles.chapterHeader}>
        <div>
          {moduleTitle && (
            <p id={moduleId} className={styles.quiet}>
              {moduleTitle}
            </p>
          )}
          <h3 id={headingId}>{chapterTitle}</h3>
        </div>
        <fieldset aria-label={`${chapterTitle} attempt mode`} className={styles.modes}>
          {MODES.map((choice) => (
            <Button
              key={choice}
              size="sm"
              variant={choice === mode ? "primary" : "secondary"}
              aria-pressed={choice === mode}
              onClick={() => setMode(choice)}
            >
              {MODE_LABELS[choice]}
            </Button>
          ))}
        </fieldset>
      </div>
      {rows.length === 0 ? (
        <p className={styles.quiet}>No {mode} mode attempts yet.</p>
      ) : (
        <AttemptTable caption={`${mode} mode attempts for ${chapterTitle}`} rows={rows} />
      )}
    </Card>
  );
}

function AttemptTable({ caption, rows }: { caption: string; rows: AttemptHistoryEntry[] }) {
  const navigate = useNavigate();
  return (
    <div className={styles.scroller}>
      <table className="data-table">
        <caption className="sr-only">{caption}</caption>
        <thead>
          <tr>
            {COLUMNS.map((column) => (
              <th key={column} scope="col">
                {column}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map(({ attemptId, snapshot }, index) => (
            <tr key={attemptId}>
              <th scope="row">{index + 1}</th>
              <td>{completionTimeText(snapshot)}</td>
              <td>{snapshot.scorePercentage}%</td>
              <td>
                <Button
                  size="sm"
                  variant="secondary"
                  onClick={() => navigate(attemptResultPath(attemptId))}
                >
                  View
                </Button>
              </td>
              <td>
                <Button
                  size="sm"
                  variant="secondary"
                  icon={<Download />}
                  onClick={() => downloadAttemptPdf(snapshot)}
                >
                  Download PDF
                </Button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
