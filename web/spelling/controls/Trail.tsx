import { Button } from "@/frame/controls/Button";
import styles from "./layout.module.css";

export interface TrailStep {
  title: string;
  spoken?: string;
  /** None for the current page. */
  go?: () => void;
}

export function Trail({ steps }: { steps: TrailStep[] }) {
  return (
    <nav aria-label="Breadcrumb">
      <ol className={styles.trail}>
        {steps.map(({ title, spoken, go }, index) => (
          <li key={title} aria-current={go ? undefined : "page"}>
            {index > 0 && <span aria-hidden>{" > "}</span>}
            {go ? (
              <Button variant="link" aria-label={spoken} onClick={go}>
                {title}
              </Button>
            ) : (
              title
            )}
          </li>
        ))}
      </ol>
    </nav>
  );
}
