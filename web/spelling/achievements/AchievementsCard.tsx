import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { useScoreSummary } from "@/player/results/figures/useScoreSummary";
import layout from "@/spelling/controls/layout.module.css";
import trophy from "@/spelling/pictures/trophy.svg";

export function AchievementsCard({ onOpen }: { onOpen: () => void }) {
  const score = useScoreSummary({ getForCourse: true, progressMode: "test" })?.score ?? 0;
  return (
    <Card className={layout.stack}>
      <h3>Achievements</h3>
      <div className={layout.row}>
        <img src={trophy} alt="" className={layout.picture} />
        <Button
          variant="secondary"
          aria-haspopup="dialog"
          aria-label={`Achievements, Score: ${score}`}
          onClick={onOpen}
        >
          Score: {score}
        </Button>
      </div>
    </Card>
  );
}
