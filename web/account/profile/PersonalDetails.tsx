import shared from "@/account/account.module.css";
import type { UserRecord } from "@/data/records/user";
import { Card } from "@/frame/controls/Card";
import { LANGUAGES, useTranslation } from "@/frame/translations/i18n";
import { ProfilePicture } from "./ProfilePicture";
import styles from "./profile.module.css";

function formatDate(timestamp: string | undefined): string | undefined {
  const date = new Date(timestamp ?? "");
  if (Number.isNaN(date.getTime())) return undefined;
  return date.toLocaleDateString("en-GB", { day: "2-digit", month: "short", year: "numeric" });
}

export function PersonalDetails({ user }: { user: UserRecord }) {
  const { t, i18n } = useTranslation(["profile", "common"]);
  const { gender, dateOfBirth, address, policyConsent } = user.customProps?.tovali ?? {};
  const language = LANGUAGES.find((code) => code === i18n.language) ?? "en";
  const items = [
    [t("nameLabel"), user.name],
    [t("phoneLabel"), user.phone && `+91 ${user.phone.slice(-10)}`],
    [t("genderLabel"), gender],
    [t("emailLabel"), user.email],
    [t("dobLabel"), formatDate(dateOfBirth)],
    [t("addressLabel"), address],
    // An account has no date of its own, but its owner accepted the terms in creating it.
    [t("dojLabel"), formatDate(policyConsent?.acceptedAt)],
    [t("languageLabel"), t(`common:languageNames.${language}`)],
  ];

  return (
    <Card as="section" className={shared.stack}>
      <h2>{t("personalDetails")}</h2>
      <div className={styles.besidePicture}>
        <ProfilePicture user={user} alt={`${user.name || t("common:user")} profile`} />
        <dl className={styles.details}>
          {items.map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{value || t("common:notSet")}</dd>
            </div>
          ))}
        </dl>
      </div>
    </Card>
  );
}
