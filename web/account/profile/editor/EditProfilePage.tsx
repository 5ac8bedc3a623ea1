import { type SubmitEvent, useEffect, useEffectEvent, useRef, useState } from "react";
import { useLocation } from "react-router";
import shared from "@/account/account.module.css";
import { CompletionBanner } from "@/account/profile/CompletionBanner";
import { ProfileLayout } from "@/account/profile/ProfileLayout";
import { profileCompletionPercent } from "@/account/profile/profileCompletion";
import type { UserRecord } from "@/data/records/user";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { PageTitles } from "@/frame/page/pageTitles";
import { profilePathsFor } from "@/frame/routing/paths";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./editor.module.css";
import { AddressGroup, BirthGroup, FieldGroup, PersonalGroup } from "./fieldGroups";
import { type BindField, ProfileSelect } from "./profileFields";
import { type EditProfileForm, formOf, formToProfileSummary } from "./profileForm";
import { useLanguageSwitch } from "./useLanguageSwitch";
import { useProfileSave } from "./useProfileSave";

const RELOADING = "Updating course content…";

export function EditProfilePage() {
  const { t } = useTranslation("profile");
  return (
    <ProfileLayout
      pageTitle={PageTitles.EDIT_PROFILE}
      backLabel={t("edit.backToProfile")}
      backPath={profilePathsFor(useLocation().pathname).profile}
    >
      {(user) => <ProfileEditor user={user} />}
    </ProfileLayout>
  );
}

/** The edits lie over the stored values, so a record that changes underneath loses none of them. */
function useProfileForm(user: UserRecord) {
  const [edits, setEdits] = useState<Partial<EditProfileForm>>({});
  const form = { ...formOf(user), ...edits };
  const bind: BindField = (name) => ({
    id: `profile-${name}`,
    value: form[name],
    onChange: (value) => setEdits((earlier) => ({ ...earlier, [name]: value })),
  });
  return { form, bind };
}

function ProfileEditor({ user }: { user: UserRecord }) {
  const { t } = useTranslation("profile");
  const dayRef = useRef<HTMLSelectElement>(null);
  const { form, bind } = useProfileForm(user);
  const { isSaving, save } = useProfileSave(user.id, () => dayRef.current?.focus());
  const { languageNames, isReloading, switchLanguage } = useLanguageSwitch();
  const summary = formToProfileSummary(form, user.customProps?.tovali?.profilePicture);

  const greet = useEffectEvent(() => announce(t("edit.announceLoaded")));
  useEffect(() => greet(), []);

  function chooseLanguage(name: string) {
    bind("language").onChange(name);
    void switchLanguage(name);
  }

  function submit(event: SubmitEvent) {
    event.preventDefault();
    if (!isSaving && !isReloading) void save(form);
  }

  return (
    <>
      <h2>{t("edit.pageHeader")}</h2>
      <CompletionBanner percent={profileCompletionPercent(summary)} />
      <form className={shared.stack} onSubmit={submit}>
        <PersonalGroup user={user} bind={bind} />
        <AddressGroup bind={bind} />
        <BirthGroup bind={bind} dayRef={dayRef} />
        <FieldGroup title={t("edit.languagePreference")}>
          <div className={styles.thirds}>
            <ProfileSelect
              {...bind("language")}
              label={t("edit.selectLanguage")}
              placeholder={t("placeholders.selectLanguage")}
              options={languageNames}
              onChange={chooseLanguage}
            />
          </div>
        </FieldGroup>
        <Button type="submit" size="lg" busy={isSaving || isReloading} className={styles.save}>
          {t(isSaving ? "edit.save.saving" : "edit.save.saveChanges")}
        </Button>
      </form>
      {isReloading && (
        <div role="status" aria-label={RELOADING}>
          <LoadingIndicator fullScreen showMessage message={RELOADING} />
        </div>
      )}
    </>
  );
}
