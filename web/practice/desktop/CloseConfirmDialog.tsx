import { useEffect } from "react";
import { announce } from "@/frame/announcer/announce";
import { ConfirmDialog } from "@/frame/dialog/ConfirmDialog";
import { useTranslation } from "@/frame/translations/i18n";
import { useCloseConfirmation } from "./useCloseConfirmation";

export function CloseConfirmDialog() {
  const { t } = useTranslation("common");
  const { showDialog, isClosing, handleConfirmClose, handleCancelClose } = useCloseConfirmation();
  const title = t("closeApplicationTitle");
  const description = t("closeApplicationDescription");

  useEffect(() => {
    if (showDialog) announce(`${title} dialog. ${description}`, "assertive");
  }, [showDialog, title, description]);

  return (
    <ConfirmDialog
      isOpen={showDialog}
      title={title}
      description={description}
      confirmLabel={t("closeApplicationConfirm")}
      cancelLabel={t("cancel")}
      closeOnOutsidePress
      busy={isClosing}
      onConfirm={handleConfirmClose}
      onCancel={handleCancelClose}
    />
  );
}
