import { PartyPopper } from "lucide-react";
import type { ReactNode, Ref } from "react";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { Card } from "@/frame/controls/Card";
import { PageTitles, stripBrandPrefix } from "@/frame/page/pageTitles";
import { useTranslation } from "@/frame/translations/i18n";
import { formatDurationCompact } from "@/player/results/figures/formatDurationCompact";
import {
  isAnsweredNonValidated,
  needsReview,
  reviewItemsWhere,
} from "@/player/results/figures/reviewItems";
import { NonValidatedQuestionList } from "./NonValidatedQuestionList";
import { ResultKpiCards } from "./ResultKpiCards";
import { ReviewQuestionList } from "./ReviewQuestionList";
import styles from "./results.module.css";
import { ScorePercentLine } from "./ScorePercentLine";

export type AttemptFigures = Pick<
  AttemptSnapshot,
  | "chapterTitle"
  | "mode"
  | "elapsedMs"
  | "scorePercentage"
  | "statistics"
  | "chapterSummaryLines"
  | "resultItems"
>;

interface AttemptResultProps {
  figures: AttemptFigures;
  headingRef?: Ref<HTMLHeadingElement>;
  completionTime?: string;
  /** The row of buttons. */
  children: ReactNode;
}

/** An attempt's score and review, the same for one just finished and for a stored one. */
export function AttemptResult({
  figures,
  headingRef,
  completionTime,
  children,
}: AttemptResultProps) {
  const { t } = useTranslation("exercise");
  const { statistics, resultItems, chapterTitle: title } = figures;
  const totalQuestions = statistics.totalQuestions || resultItems.length;
  const timeTaken = formatDurationCompact(figures.elapsedMs, {
    hr: t("time.compactHour"),
    min: t("time.compactMinute"),
    sec: t("time.compactSecond"),
    zeroMinutes: t("time.zeroMinutes"),
  });

  return (
    <div className={styles.result}>
      <div className={styles.header}>
        <span aria-hidden="true" className={styles.glyph}>
          <PartyPopper size={36} />
        </span>
        <h1 ref={headingRef} tabIndex={-1}>
          {stripBrandPrefix(PageTitles.SCORE)}
        </h1>
        <p>{t("chapterCompletedMessage", { title, mode: t(`${figures.mode}Mode`) })}</p>
        {completionTime && <p className={styles.time}>{completionTime}</p>}
        <ScorePercentLine scorePercentage={figures.scorePercentage} />
      </div>
      <ResultKpiCards
        timeTaken={timeTaken}
        achievedScore={statistics.earnedMarks}
        totalScore={statistics.totalMarks}
        totalQuestions={totalQuestions}
        notAnsweredQuestions={statistics.notAnsweredCount}
        nonValidatedQuestions={statistics.nonValidatedCount}
        correctAnswers={statistics.correctCount}
        wrongAnswers={statistics.wrongCount}
      />
      <div className={styles.blocks}>
        <SummaryLines lines={figures.chapterSummaryLines} />
        <ReviewQuestionList
          items={reviewItemsWhere(resultItems, needsReview)}
          totalQuestions={totalQuestions}
        />
        <NonValidatedQuestionList
          items={reviewItemsWhere(resultItems, isAnsweredNonValidated)}
          totalQuestions={totalQuestions}
        />
      </div>
      {children}
    </div>
  );
}

function SummaryLines({ lines = [] }: { lines?: string[] }) {
  if (lines.length === 0) return null;
  return (
    <Card className={styles.summary}>
      <h2>Chapter Summary</h2>
      <ul>
        {lines.map((line, index) => (
          <li key={index}>
            <span aria-hidden="true">•</span>
            {line}
          </li>
        ))}
      </ul>
    </Card>
  );
}
