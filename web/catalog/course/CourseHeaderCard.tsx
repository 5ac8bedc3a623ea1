import type { ReactNode } from "react";
import { MetaLine } from "@/catalog/cards/MetaLine";
import { useLevelLabel } from "@/catalog/cards/useLevelLabel";
import { Card } from "@/frame/controls/Card";
import { ProgressBar } from "@/frame/controls/ProgressBar";
import { useTranslation } from "@/frame/translations/i18n";
import { Paragraphs } from "@/resources/Paragraphs";
import { CardThumbnail } from "@/resources/pictures/CardThumbnail";
import styles from "./CourseHeaderCard.module.css";

interface CourseFacts {
  modules?: number;
  chapters?: number;
  exercises?: number;
  screenReader?: string;
  operatingSystem?: string;
  rating?: number;
  certification?: boolean;
  level?: string;
}

interface CourseHeaderCardProps {
  /** An address or a media key. */
  bannerUrl?: string;
  creator?: string;
  meta: CourseFacts;
  description?: string;
  /** A percentage. */
  progress?: number;
  /** The course's main action. */
  titleEndContent?: ReactNode;
}

export function CourseHeaderCard(props: CourseHeaderCardProps) {
  const { bannerUrl, creator, meta, description, progress, titleEndContent } = props;
  const { t } = useTranslation("course");
  const level = useLevelLabel(meta.level);
  const counted = (name: "modules" | "chapters" | "exercises" | "rating") =>
    meta[name] !== undefined && `${meta[name]} ${t(`header.${name}`)}`;

  return (
    <Card padded={false} className={styles.card}>
      <CardThumbnail thumbnailUrl={bannerUrl} alt="" loading="eager" className={styles.banner} />
      <div className={styles.body}>
        <div className={styles.top}>
          {titleEndContent}
          <div className={styles.facts}>
            {creator && (
              <p>
                {t("header.creatorLabel")} : <strong>{creator}</strong>
              </p>
            )}
            <MetaLine
              facts={[
                counted("modules"),
                counted("chapters"),
                counted("exercises"),
                meta.screenReader,
                meta.operatingSystem,
                counted("rating"),
                meta.certification && t("header.certification"),
                level,
              ]}
            />
          </div>
        </div>
        <h2>{t("header.whatYouWillLearn")}</h2>
        <Paragraphs texts={[description?.trim() || "—"]} />
        {progress !== undefined && (
          <div className={styles.progress}>
            <ProgressBar value={progress} />
            <p>{`${progress}% ${t("header.progressDone")}`}</p>
          </div>
        )}
      </div>
    </Card>
  );
}
