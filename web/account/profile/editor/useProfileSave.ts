import { useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { messageOf } from "@/data/errors/errorMessages";
import type { UserId } from "@/data/records/user";
import { profilePathsFor } from "@/frame/routing/paths";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";
import { type EditProfileForm, hasImpossibleDate, withFormValues } from "./profileForm";
import { storeProfileChange } from "./storeProfileChange";

/** Saves and returns to the profile. With a date that does not exist, it saves the rest and stays. */
export function useProfileSave(userId: UserId, onImpossibleDate: () => void) {
  const { t } = useTranslation("profile");
  const navigate = useNavigate();
  const { profile } = profilePathsFor(useLocation().pathname);
  const { context: userActor } = useUser();
  const [isSaving, setSaving] = useState(false);

  async function save(form: EditProfileForm) {
    setSaving(true);
    try {
      await storeProfileChange(userActor, userId, (stored) => withFormValues(stored, form));
      if (hasImpossibleDate(form)) {
        console.error("[EditProfilePage] Invalid date of birth: the month has no such day");
        onImpossibleDate();
        showToast("error", t("edit.save.invalidDate"), { announce: "assertive" });
      } else {
        showToast("success", t("edit.save.success"), { announce: "polite" });
        await navigate(profile);
      }
    } catch (error) {
      console.error("[EditProfilePage] Error updating profile:", error);
      showToast("error", messageOf(error, t("edit.save.failed")), { announce: "assertive" });
    } finally {
      setSaving(false);
    }
  }

  return { isSaving, save };
}
