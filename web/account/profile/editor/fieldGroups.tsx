import { type ReactNode, type Ref, useId } from "react";
import shared from "@/account/account.module.css";
import profileStyles from "@/account/profile/profile.module.css";
import type { UserRecord } from "@/data/records/user";
import { Card } from "@/frame/controls/Card";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./editor.module.css";
import { PictureUpload } from "./PictureUpload";
import { type BindField, ProfilePhone, ProfileSelect, ProfileText } from "./profileFields";
import { DAYS, GENDERS, MONTHS, YEARS } from "./profileForm";

const ADDRESS_LISTS = [
  { name: "city", prompt: "selectCity", list: "cities" },
  { name: "state", prompt: "selectState", list: "states" },
  { name: "country", prompt: "selectCountry", list: "countries" },
] as const;

const DATE_LISTS = [
  { name: "date", prompt: "selectDate", options: DAYS },
  { name: "month", prompt: "selectMonth", options: MONTHS },
  { name: "year", prompt: "selectYear", options: YEARS },
] as const;

export function FieldGroup({ title, children }: { title: string; children: ReactNode }) {
  const headingId = useId();
  return (
    <Card role="group" aria-labelledby={headingId} className={shared.stack}>
      <h3 id={headingId}>{title}</h3>
      {children}
    </Card>
  );
}

export function PersonalGroup({ user, bind }: { user: UserRecord; bind: BindField }) {
  const { t } = useTranslation("profile");
  return (
    <FieldGroup title={t("personalDetails")}>
      <div className={profileStyles.besidePicture}>
        <PictureUpload user={user} />
        <div className={styles.pairs}>
          <ProfileText
            {...bind("name")}
            autoComplete="name"
            label={t("nameLabel")}
            placeholder={t("placeholders.fullName")}
          />
          <ProfileSelect
            {...bind("gender")}
            required
            label={t("genderLabel")}
            placeholder={t("placeholders.selectGender")}
            options={GENDERS.map(({ key }) => ({ key, label: t(`genderOptions.${key}`) }))}
          />
          <ProfilePhone
            {...bind("phone")}
            label={t("phoneLabel")}
            placeholder={t("placeholders.phone")}
          />
          <ProfileText
            {...bind("email")}
            type="email"
            autoComplete="email"
            label={t("emailLabel")}
            placeholder={t("placeholders.email")}
          />
        </div>
      </div>
    </FieldGroup>
  );
}

export function AddressGroup({ bind }: { bind: BindField }) {
  const { t } = useTranslation("profile");
  return (
    <FieldGroup title={t("edit.addressDetails")}>
      <div className={styles.thirds}>
        {ADDRESS_LISTS.map(({ name, prompt, list }) => (
          <ProfileSelect
            key={name}
            {...bind(name)}
            label={t(`placeholders.${prompt}`)}
            placeholder={t(`placeholders.${prompt}`)}
            options={t(`options.${list}`, { returnObjects: true })}
          />
        ))}
      </div>
    </FieldGroup>
  );
}

export function BirthGroup({ bind, dayRef }: { bind: BindField; dayRef: Ref<HTMLSelectElement> }) {
  const { t } = useTranslation("profile");
  return (
    <FieldGroup title={t("edit.dateOfBirth")}>
      <div className={styles.date}>
        {DATE_LISTS.map(({ name, prompt, options }) => (
          <ProfileSelect
            key={name}
            {...bind(name)}
            ref={name === "date" ? dayRef : undefined}
            label={t(`${name}Label`)}
            placeholder={t(`placeholders.${prompt}`)}
            options={options}
          />
        ))}
      </div>
    </FieldGroup>
  );
}
