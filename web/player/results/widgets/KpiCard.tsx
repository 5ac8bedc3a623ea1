import type { ReactNode } from "react";
import styles from "./KpiCard.module.css";

export type KpiTone = "primary" | "warning" | "neutral" | "success" | "error";

interface KpiCardProps {
  label: string;
  value: string | number;
  tone: KpiTone;
  icon: ReactNode;
}

export function KpiCard({ label, value, tone, icon }: KpiCardProps) {
  return (
    <div className={styles.card} data-tone={tone}>
      <p className="sr-only">{`${label} ${value}`}</p>
      <div aria-hidden="true" className={styles.row}>
        <span className={styles.tile}>{icon}</span>
        <div>
          <div className={styles.label}>{label}</div>
          <div className={styles.value}>{value}</div>
        </div>
      </div>
    </div>
  );
}
