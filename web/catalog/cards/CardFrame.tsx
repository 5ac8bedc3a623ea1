import { type ReactNode, useId } from "react";
import { Badge } from "@/frame/controls/Badge";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { useTranslation } from "@/frame/translations/i18n";
import { CardThumbnail } from "@/resources/pictures/CardThumbnail";
import type { ProgressStatus } from "@/state/course/structure/progressStatus";
import styles from "./cards.module.css";

interface CardFrameProps {
  kind: "course" | "module" | "chapter";
  item: { title: string; thumbnailUrl?: string };
  status: ProgressStatus;
  buttonLabel: string;
  busy?: boolean;
  onOpen(): void;
  children: ReactNode;
}

/** What every catalog card has: a picture with the status, the title and one button. */
export function CardFrame(props: CardFrameProps) {
  const { kind, item, status, buttonLabel, busy, onOpen, children } = props;
  const { t } = useTranslation("dashboard");
  const titleId = useId();
  const { title } = item;

  return (
    <Card as="li" padded={false} className={styles.card}>
      <div className={styles.body}>
        <h3 id={titleId}>{title}</h3>
        {children}
      </div>
      <div className={styles.picture}>
        <CardThumbnail
          thumbnailUrl={item.thumbnailUrl}
          alt={t("card.thumbnail", { title, name: t(`card.kinds.${kind}`) })}
        />
        {status !== "notStarted" && (
          <Badge variant={status === "completed" ? "success" : "info"} className={styles.badge}>
            <span aria-hidden="true">{t(`card.${status}`)}</span>
            <span className="sr-only">{t(`card.${status}Name`, { title })}</span>
          </Badge>
        )}
      </div>
      <Button
        busy={busy}
        aria-describedby={buttonLabel.includes(title) ? undefined : titleId}
        className={styles.button}
        onClick={onOpen}
      >
        {buttonLabel}
      </Button>
    </Card>
  );
}
