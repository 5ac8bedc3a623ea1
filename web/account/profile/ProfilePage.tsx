import { Pencil } from "lucide-react";
import { useEffect } from "react";
import { Link, useLocation, useNavigate } from "react-router";
import shared from "@/account/account.module.css";
import type { UserRecord } from "@/data/records/user";
import { getUserRole } from "@/data/users/roles";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { PageTitles } from "@/frame/page/pageTitles";
import { profilePathsFor } from "@/frame/routing/paths";
import { useTranslation } from "@/frame/translations/i18n";
import { CompletionBanner } from "./CompletionBanner";
import { PersonalDetails } from "./PersonalDetails";
import { ProfileLayout } from "./ProfileLayout";
import styles from "./profile.module.css";
import { profileCompletionPercent, toProfileSummary } from "./profileCompletion";

const ACCOUNT_HEADING_ID = "profile-account-heading";

export function ProfilePage() {
  const { t } = useTranslation();
  const { back } = profilePathsFor(useLocation().pathname);
  return (
    <ProfileLayout pageTitle={PageTitles.PROFILE} backLabel={t("goBack")} backPath={back}>
      {(user) => <Profile user={user} />}
    </ProfileLayout>
  );
}

function Profile({ user }: { user: UserRecord }) {
  const { t } = useTranslation("profile");
  const navigate = useNavigate();
  const paths = profilePathsFor(useLocation().pathname);
  const percent = profileCompletionPercent(toProfileSummary(user));

  useLearningEventWhenActive(true, { kind: "profile_settings_view" });
  useEffect(() => {
    announce(t("announceLoaded", { percent: profileCompletionPercent(toProfileSummary(user)) }));
  }, [t, user]);

  return (
    <>
      <CompletionBanner percent={percent} />
      <div className={styles.invitation}>
        <p className={shared.note}>
          By clicking on "Edit Profile", you will be able to change your profile details.
        </p>
        <Button icon={<Pencil aria-hidden />} onClick={() => navigate(paths.edit)}>
          Edit profile
        </Button>
      </div>
      <PersonalDetails user={user} />
      {getUserRole(user) === "learner" && (
        <Card as="section" aria-labelledby={ACCOUNT_HEADING_ID} className={shared.stack}>
          <h2 id={ACCOUNT_HEADING_ID}>Account</h2>
          <p>
            <Link to="/delete-account" state={{ returnTo: paths.profile }} className="text-link">
              Request account deletion
            </Link>
          </p>
        </Card>
      )}
    </>
  );
}
