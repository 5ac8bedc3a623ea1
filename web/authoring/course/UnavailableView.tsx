import { Alert } from "@/frame/controls/Alert";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";

interface UnavailableViewProps {
  isLoading: boolean;
  error?: string;
  /** Shown when there is no error: that the record is on its way, or was not found. */
  message: string;
}

/** What stands in for a chapter or an exercise that the page cannot show, or not yet. */
export function UnavailableView({ isLoading, error, message }: UnavailableViewProps) {
  usePageHeadingFocus(!isLoading);
  if (error) return <Alert>{error}</Alert>;
  return isLoading ? (
    <LoadingIndicator showMessage message={message} />
  ) : (
    <Alert variant="warning">{message}</Alert>
  );
}
