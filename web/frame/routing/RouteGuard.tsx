import type { ReactNode } from "react";
import { Navigate } from "react-router";
import { useAnnounceOnce } from "@/frame/announcer/useAnnounceOnce";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { useTranslation } from "@/frame/translations/i18n";
import { useRouteAccess } from "./useRouteAccess";

export function RouteGuard({ children }: { children: ReactNode }) {
  const access = useRouteAccess();
  const loadingMessage = useTranslation("dashboard").t("appLoadingMessage");
  useAnnounceOnce("route-guard-auth", loadingMessage, access.status === "authenticating");

  switch (access.status) {
    case "allowed":
      return children;
    case "authenticating":
      return <LoadingIndicator fullScreen message={loadingMessage} liveRegion={false} />;
    case "redirect":
      return (
        <>
          <LoadingIndicator fullScreen message="Redirecting..." />
          <Navigate replace to={access.redirectTo} state={access.redirectState} />
        </>
      );
  }
}
