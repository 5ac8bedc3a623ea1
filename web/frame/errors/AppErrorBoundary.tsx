import type { ReactNode } from "react";
import { Button } from "@/frame/controls/Button";
import { ErrorCatcher } from "./ErrorCatcher";
import { ErrorPage } from "./ErrorPage";

interface AppErrorBoundaryProps {
  /** Moves the router, which cannot be reached from outside it, to "/". */
  goHome(): Promise<void>;
  children: ReactNode;
}

/** Catches a failure of the router itself; the providers and the announcer keep running. */
export function AppErrorBoundary({ goHome, children }: AppErrorBoundaryProps) {
  return (
    <ErrorCatcher
      name="AppErrorBoundary"
      renderError={(error, reset) => (
        <ErrorPage
          message="An unexpected error occurred. You can try reloading the page or go back to the home screen."
          details={error instanceof Error ? error.message : undefined}
        >
          <Button onClick={reset}>Try again</Button>
          <Button variant="secondary" onClick={() => goHome().then(reset)}>
            Go home
          </Button>
        </ErrorPage>
      )}
    >
      {children}
    </ErrorCatcher>
  );
}
