import { useEffect, useRef, useState } from "react";
import { Navigate } from "react-router";
import { announce } from "@/frame/announcer/announce";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { Button } from "@/frame/controls/Button";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { afterPaint } from "@/frame/focus/afterPaint";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";

export function CreatorUnavailablePage() {
  const { t } = useTranslation("login");
  const { userState, context: userActor } = useUser();
  const [isSigningOut, setSigningOut] = useState(false);
  const heading = useRef<HTMLHeadingElement>(null);
  const [notice] = useState(t("creatorUnavailable.announce"));

  useEffect(() => {
    announce(notice, "assertive");
    return afterPaint(() => focusWithTemporaryTabIndex(heading.current));
  }, [notice]);

  function signOut() {
    setSigningOut(true);
    userActor.send({ type: "LOGOUT" });
  }

  if (isSigningOut && userState.matches("unauthenticated")) return <Navigate to="/login" replace />;
  return (
    <PageLayout title={t("creatorUnavailable.pageTitle")} noLeftPanel skipAuthCheck>
      <AuthLayout
        title={t("creatorUnavailable.title")}
        subtitle={t("creatorUnavailable.body")}
        headingRef={heading}
        showBackButton={!isSigningOut}
        backAriaLabel={t("creatorUnavailable.backToLogin")}
        onBack={signOut}
      >
        {isSigningOut ? (
          <LoadingIndicator message={t("checkingAuth")} showMessage />
        ) : (
          <Button fullWidth onClick={signOut}>
            {t("creatorUnavailable.backToLogin")}
          </Button>
        )}
      </AuthLayout>
    </PageLayout>
  );
}
