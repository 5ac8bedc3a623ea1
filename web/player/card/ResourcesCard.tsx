import { BookOpen } from "lucide-react";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import styles from "./ResourcesCard.module.css";

export function ResourcesCard({ onOpenResources }: { onOpenResources: () => void }) {
  return (
    <Card className={styles.card}>
      <BookOpen aria-hidden className={styles.icon} />
      <div className={styles.text}>
        <h2>Resources</h2>
        <p>See what this exercise covers and watch the walkthrough video to help you learn.</p>
      </div>
      <Button
        variant="secondary"
        aria-label="View resources"
        shortcutTooltip="View resources (Alt + V)"
        onClick={onOpenResources}
      >
        View Resources
      </Button>
    </Card>
  );
}
