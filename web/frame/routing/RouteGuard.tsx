import { type ReactNode, useEffect } from "react";
import { useLocation, useNavigate } from "react-router";
import { useAnnounceOnce } from "@/frame/announcer/useAnnounceOnce";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { useTranslation } from "@/frame/translations/i18n";
import type { RouteAccess } from "./routeAccess";
import { useRouteAccess } from "./useRouteAccess";

type RedirectAccess = Extract<RouteAccess, { status: "redirect" }>;

/**
 * Leaves for the screen the visitor may see. The sign-in screen, when the page opens on it, renders
 * at once: as a transition, it would wait a paint before its effects place the focus. A screen
 * that loads its code on demand keeps the transition, which shows this one until it is there.
 */
function Redirect({ redirectTo, redirectState }: RedirectAccess) {
  const navigate = useNavigate();
  const { key } = useLocation();
  const isSignInAtStart = redirectTo === "/login" && key === "default";
  useEffect(() => {
    const options = { replace: true, state: redirectState };
    if (!isSignInAtStart) {
      void navigate(redirectTo, options);
      return;
    }
    // Past the effects, where React may render synchronously.
    let isCancelled = false;
    queueMicrotask(() => {
      if (!isCancelled) void navigate(redirectTo, { ...options, flushSync: true });
    });
    return () => {
      isCancelled = true;
    };
  }, [navigate, redirectTo, redirectState, isSignInAtStart]);
  return null;
}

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
          <Redirect {...access} />
        </>
      );
  }
}
