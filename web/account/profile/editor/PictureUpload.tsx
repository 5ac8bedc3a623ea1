import { type ChangeEvent, useRef, useState } from "react";
import { ProfilePicture } from "@/account/profile/ProfilePicture";
import { messageOf } from "@/data/errors/errorMessages";
import type { UserId, UserRecord } from "@/data/records/user";
import { uploadMedia } from "@/data/server/mediaApi";
import { withProductProps } from "@/data/users/productProps";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { showToast } from "@/frame/toast/showToast";
import { useTranslation } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";
import styles from "./editor.module.css";
import { storeProfileChange } from "./storeProfileChange";

const MAX_BYTES = 5 * 1024 * 1024;

function refuse(shown: string, spoken = shown): void {
  showToast("error", shown);
  announce(spoken, "assertive");
}

function usePictureUpload(userId: UserId) {
  const { t } = useTranslation("profile", { keyPrefix: "edit.upload" });
  const { context: userActor } = useUser();
  const [isUploading, setUploading] = useState(false);

  async function upload(file: File) {
    if (!file.type.startsWith("image/")) return refuse(t("invalidImage"), t("invalidImageShort"));
    if (file.size > MAX_BYTES) return refuse(t("tooLarge"));
    setUploading(true);
    try {
      const profilePicture = await uploadMedia(file, "profile-picture");
      await storeProfileChange(userActor, userId, (stored) =>
        withProductProps(stored, { profilePicture }),
      );
      showToast("success", t("uploadSuccess"), { announce: "polite" });
    } catch (error) {
      refuse(messageOf(error, t("failed")));
    } finally {
      setUploading(false);
    }
  }

  return { isUploading, upload };
}

/** The picture and the way to replace it, which takes effect without saving the form. */
export function PictureUpload({ user }: { user: UserRecord }) {
  const chooser = useRef<HTMLInputElement>(null);
  const { isUploading, upload } = usePictureUpload(user.id);

  function choose({ target }: ChangeEvent<HTMLInputElement>) {
    const file = target.files?.[0];
    // Or choosing the same file again would be no change.
    target.value = "";
    if (file) void upload(file);
  }

  return (
    <div className={styles.upload}>
      <ProfilePicture user={user} alt={`${user.name || "User"}'s profile`} />
      <Button
        variant="secondary"
        size="sm"
        busy={isUploading}
        aria-label={isUploading ? "Uploading profile picture…" : "Upload profile picture"}
        onClick={() => chooser.current?.click()}
      >
        {isUploading ? "Uploading…" : "Upload Picture"}
      </Button>
      <input
        ref={chooser}
        type="file"
        accept="image/*"
        aria-label="Choose profile picture file"
        hidden
        onChange={choose}
      />
    </div>
  );
}
