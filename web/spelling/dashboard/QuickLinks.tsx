import { ClipboardCheck, History, Lightbulb, TrendingUp } from "lucide-react";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import type { SubViewName } from "@/spelling/learner/spellingData";
import { useSpellingToolCourseWorkflow } from "@/spelling/workflow/workflowContext";
import styles from "./dashboard.module.css";

export const QUICK_LINKS = [
  { name: "recent", title: "Recent", key: "R", Icon: History },
  { name: "improvement", title: "Improvement", key: "O", Icon: TrendingUp },
  { name: "suggestion", title: "Suggestion", key: "U", Icon: Lightbulb },
] as const;

export function QuickLinks({ onOpen }: { onOpen: (name: SubViewName) => void }) {
  const { status, returnToSelfEvaluation } = useSpellingToolCourseWorkflow();
  return (
    <Card className={styles.links}>
      <h3>Quick Links</h3>
      {QUICK_LINKS.map(({ name, title, key, Icon }) => (
        <Button
          key={name}
          variant="secondary"
          icon={<Icon aria-hidden />}
          aria-label={`${title}, press Alt+${key}`}
          onClick={() => onOpen(name)}
        >
          {title}
        </Button>
      ))}
      {status !== "completed" && (
        <Button
          variant="secondary"
          icon={<ClipboardCheck aria-hidden />}
          aria-label="Self Evaluation, press Alt+E"
          onClick={returnToSelfEvaluation}
        >
          Self-Evaluation
        </Button>
      )}
    </Card>
  );
}
