import { ChartColumn, Check, Clock, Crosshair, Info, TrendingDown, Trophy, X } from "lucide-react";
import { useTranslation } from "@/frame/translations/i18n";
import { KpiCard } from "./KpiCard";
import styles from "./results.module.css";

const CARDS = [
  { figure: "timeTaken", tone: "primary", Icon: Clock },
  { figure: "achievedScore", tone: "primary", Icon: Trophy },
  { figure: "totalScore", tone: "primary", Icon: ChartColumn },
  { figure: "totalQuestions", tone: "primary", Icon: Crosshair },
  { figure: "notAnsweredQuestions", tone: "warning", Icon: TrendingDown },
  { figure: "nonValidatedQuestions", tone: "neutral", Icon: Info },
  { figure: "correctAnswers", tone: "success", Icon: Check },
  { figure: "wrongAnswers", tone: "error", Icon: X },
] as const;

type Figures = Record<(typeof CARDS)[number]["figure"], string | number>;

export function ResultKpiCards(figures: Figures) {
  const { t } = useTranslation("exercise");
  return (
    <div className={styles.kpiCards} data-testid="result-kpi-cards">
      {CARDS.map(({ figure, tone, Icon }) => (
        <KpiCard
          key={figure}
          label={t(`kpi.${figure}`)}
          value={figures[figure]}
          tone={tone}
          icon={<Icon />}
        />
      ))}
    </div>
  );
}
