import { BookOpen, Library } from "lucide-react";
import { Card } from "@/frame/controls/Card";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./dashboard.module.css";

export function LearnerOverview({ ongoing, available }: { ongoing: number; available: number }) {
  const { t } = useTranslation("dashboard");
  const figures = [
    { label: t("ongoingCourses"), count: ongoing, Icon: BookOpen },
    { label: t("availableCourses"), count: available, Icon: Library },
  ];

  return (
    <section aria-label={t("learnerOverview")} className={styles.overview}>
      {figures.map(({ label, count, Icon }) => (
        <Card key={label} className={styles.figure}>
          <h2 className="sr-only">{`${label} ${count}`}</h2>
          <Icon aria-hidden />
          <p aria-hidden="true">
            {label}
            <strong>{count}</strong>
          </p>
        </Card>
      ))}
    </section>
  );
}
