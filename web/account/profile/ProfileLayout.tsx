import type { ReactNode } from "react";
import { useLocation, useNavigate } from "react-router";
import shared from "@/account/account.module.css";
import type { UserRecord } from "@/data/records/user";
import { isCreatorPath } from "@/data/users/roles";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";
import styles from "./profile.module.css";

interface ProfileLayoutProps {
  pageTitle: string;
  backLabel: string;
  backPath: string;
  children(user: UserRecord): ReactNode;
}

/** The page around the profile and around its editor, in the learner's or the creator's area. */
export function ProfileLayout({ pageTitle, backLabel, backPath, children }: ProfileLayoutProps) {
  const { t } = useTranslation("profile");
  const { pathname } = useLocation();
  const navigate = useNavigate();
  const { user } = useUser().userState.context;
  const goBack = () => navigate(backPath);
  useBackShortcut(goBack);
  usePageHeadingFocus(isCreatorPath(pathname), pathname);

  if (!user) {
    return (
      <PageLayout>
        <p className={shared.aside}>{t("noUserData")}</p>
      </PageLayout>
    );
  }
  const backButton = { label: backLabel, onClick: goBack, ...backShortcutProps(backLabel) };
  return (
    <PageLayout
      title={pageTitle}
      topbar={<PageHeader title={t("title")} backButton={backButton} showKeyboardHelp />}
    >
      <div className={styles.page}>{children(user)}</div>
    </PageLayout>
  );
}
