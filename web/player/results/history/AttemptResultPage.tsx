import { CloudOff, Download } from "lucide-react";
import { useEffect } from "react";
import { useNavigate, useParams } from "react-router";
import type { AttemptSnapshot } from "@/data/records/attempt";
import { Button } from "@/frame/controls/Button";
import { EmptyState } from "@/frame/controls/EmptyState";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusPageHeading } from "@/frame/focus/pageFocus";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { completionTimeText } from "@/player/results/figures/attemptSnapshot";
import { downloadAttemptPdf } from "@/player/results/report/downloadAttemptPdf";
import { AttemptResult } from "@/player/results/widgets/AttemptResult";
import { ResultActions } from "@/player/results/widgets/ResultActions";
import { chapterSummaryViewEvent } from "@/resources/resourceEvents";
import { loadOwnAttempt } from "./attemptLists";
import { HistoryHeader } from "./HistoryHeader";
import { courseHistoryPath, HISTORY_PATH } from "./historyPaths";
import { SavedSpellingResultView } from "./SavedSpellingResultView";
import { useAttempts } from "./useAttempts";

const BACK_TO_HISTORY = "Back to History";

const backPathOf = ({ courseId }: AttemptSnapshot) =>
  courseId ? courseHistoryPath(courseId) : HISTORY_PATH;

export function AttemptResultPage() {
  const found = useAttempts(loadOwnAttempt, useParams().attemptId);
  const snapshot = found?.[0]?.snapshot;
  if (!snapshot) {
    return (
      <PageLayout title="Attempt Result">
        {found ? <NotAvailable /> : <LoadingIndicator message="Loading saved result…" />}
      </PageLayout>
    );
  }
  return (
    <PageLayout
      title={`${snapshot.chapterTitle} result`}
      topbar={
        <HistoryHeader
          title={snapshot.chapterTitle}
          backLabel={BACK_TO_HISTORY}
          backTo={backPathOf(snapshot)}
        />
      }
    >
      <SavedAttemptResultView snapshot={snapshot} />
    </PageLayout>
  );
}

function NotAvailable() {
  const navigate = useNavigate();
  useEffect(() => afterPaint(focusPageHeading), []);
  return (
    <EmptyState
      icon={<CloudOff />}
      titleAs="h1"
      title="Attempt not available offline"
      description="Synchronize this device while online, then try again."
    >
      <Button onClick={() => navigate(HISTORY_PATH)}>Back to Attempt History</Button>
    </EmptyState>
  );
}

function SavedAttemptResultView({ snapshot }: { snapshot: AttemptSnapshot }) {
  const { attemptId, courseId, chapterId, spellingTool, chapterSummaryLines } = snapshot;
  const navigate = useNavigate();

  usePageHeadingFocus(true, attemptId);
  useLearningEventOnKey(attemptId, [
    { kind: "results_view", courseId, chapterId, itemId: chapterId },
    ...(chapterSummaryLines?.length ? [chapterSummaryViewEvent({ courseId, chapterId })] : []),
  ]);

  const actions = (
    <ResultActions>
      <Button variant="secondary" onClick={() => navigate(backPathOf(snapshot))}>
        {BACK_TO_HISTORY}
      </Button>
      <Button icon={<Download />} onClick={() => downloadAttemptPdf(snapshot)}>
        Download PDF
      </Button>
    </ResultActions>
  );
  return spellingTool ? (
    <SavedSpellingResultView snapshot={snapshot} presentation={spellingTool} footer={actions} />
  ) : (
    <AttemptResult figures={snapshot} completionTime={completionTimeText(snapshot)}>
      {actions}
    </AttemptResult>
  );
}
