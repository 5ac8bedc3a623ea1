import { useLocation, useRouteError } from "react-router";
import { Button } from "@/frame/controls/Button";
import { usePageChange } from "@/frame/layout/usePageChange";
import { useGoHome } from "@/frame/page/useGoHome";
import { ErrorPage, errorPageMessage } from "./ErrorPage";

/** Stands in for a screen that failed to render, until the location changes. */
export function ScreenError() {
  const goHome = useGoHome();
  // Or the way back to the page before would count as no change, and leave the focus nowhere.
  usePageChange(useLocation().pathname, undefined);
  return (
    <ErrorPage message={errorPageMessage(useRouteError())}>
      <Button onClick={goHome}>Go home</Button>
    </ErrorPage>
  );
}
