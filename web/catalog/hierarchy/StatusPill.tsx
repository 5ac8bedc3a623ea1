import { STATUS_PILLS } from "@/catalog/structure/statusLabels";
import { Badge } from "@/frame/controls/Badge";
import { useTranslation } from "@/frame/translations/i18n";
import type { ProgressStatus } from "@/state/course/structure/progressStatus";

export function StatusPill({ status }: { status: ProgressStatus }) {
  const { t } = useTranslation("course");
  const { label, variant } = STATUS_PILLS[status];
  return <Badge variant={variant}>{t(label)}</Badge>;
}
