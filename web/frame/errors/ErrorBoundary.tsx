import { type ReactNode, useEffect } from "react";
import { appCloseRequested, closeWindow } from "@/bridge/shell";
import { Button } from "@/frame/controls/Button";
import { ErrorCatcher } from "./ErrorCatcher";
import { ErrorPage, errorPageMessage } from "./ErrorPage";

/** The outermost boundary: what it catches has taken the whole application down. */
export function ErrorBoundary({
  fallback,
  children,
}: {
  fallback?: ReactNode;
  children: ReactNode;
}) {
  return (
    <ErrorCatcher
      name="ErrorBoundary"
      renderError={(error) => fallback ?? <FatalError error={error} />}
    >
      {children}
    </ErrorCatcher>
  );
}

function FatalError({ error }: { error: unknown }) {
  // The window closes only when the page agrees, and the close confirmation went with the rest.
  useEffect(() => appCloseRequested.listen(() => void closeWindow()), []);

  return (
    <ErrorPage message={errorPageMessage(error)}>
      <Button onClick={() => location.reload()}>Reload</Button>
    </ErrorPage>
  );
}
