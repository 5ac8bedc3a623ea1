import { useRouteError } from "react-router";
import { Button } from "@/frame/controls/Button";
import { useGoHome } from "@/frame/page/useGoHome";
import { ErrorPage, errorPageMessage } from "./ErrorPage";

/** Stands in for a screen that failed to render, until the location changes. */
export function ScreenError() {
  const goHome = useGoHome();
  return (
    <ErrorPage message={errorPageMessage(useRouteError())}>
      <Button onClick={goHome}>Go home</Button>
    </ErrorPage>
  );
}
