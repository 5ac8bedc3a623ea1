import { useEffect, useRef } from "react";
import { useNavigate } from "react-router";
import { homePathForUser } from "@/data/users/roles";
import { announce } from "@/frame/announcer/announce";
import { AuthLayout } from "@/frame/auth-layout/AuthLayout";
import { Button } from "@/frame/controls/Button";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";

const SIGNED_OUT_STATES = ["unauthenticated", "authenticating", "logout"] as const;

export function NotFoundPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { userState } = useUser();
  const heading = useRef<HTMLHeadingElement>(null);

  useEffect(() => {
    announce(t("notFound.announce"), "assertive");
    return focusAfterPaint(heading.current);
  }, [t]);

  const { user } = userState.context;
  const isSignedIn = user !== null && !SIGNED_OUT_STATES.some((state) => userState.matches(state));
  const exitLabel = t(isSignedIn ? "notFound.goHome" : "notFound.backToLogin");
  const leave = () => navigate(isSignedIn ? homePathForUser(user) : "/login", { replace: true });

  return (
    <PageLayout title={t("notFound.pageTitle")} noLeftPanel skipAuthCheck authShellLayout>
      <AuthLayout
        title={t("notFound.title")}
        subtitle={t("notFound.body")}
        headingRef={heading}
        backAriaLabel={exitLabel}
        onBack={leave}
      >
        <Button size="lg" fullWidth onClick={leave}>
          {exitLabel}
        </Button>
      </AuthLayout>
    </PageLayout>
  );
}
