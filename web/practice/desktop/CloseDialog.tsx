import { useEffect } from "react";
import { announce } from "@/frame/announcer/announce";
import { ConfirmDialog } from "@/frame/dialog/ConfirmDialog";
import { useTranslation } from "@/frame/translations/i18n";
import type { CloseConfirmation } from "./useCloseConfirmation";

export function CloseDialog({
  showDialog,
  isClosing,
  handleConfirmClose,
  handleCancelClose,
}: CloseConfirmation) {
  const { t } = useTranslation("common");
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
