import { memo, useEffect, useState } from "react";
import { useDurationLabel } from "@/catalog/structure/useDurationLabel";
import { getParentModuleCount } from "@/data/courses/courseQueries";
import type { CourseRecord } from "@/data/records/course";
import { ProgressBar } from "@/frame/controls/ProgressBar";
import { useTranslation } from "@/frame/translations/i18n";
import { isTemplateCourse, visibleCourseModuleIds } from "@/state/course/templateCourse";
import { useUser } from "@/state/user/UserProvider";
import { CardFrame } from "./CardFrame";
import { cardStatus } from "./cardStatus";
import styles from "./cards.module.css";
import { MetaLine } from "./MetaLine";
import { useLevelLabel } from "./useLevelLabel";

const BUTTON_LABELS = {
  notStarted: "startCourse",
  inProgress: "resumeCourse",
  completed: "viewCourse",
} as const;

function useModuleCount(course: CourseRecord): number {
  const [counted, setCounted] = useState(0);
  const known = isTemplateCourse(course)
    ? visibleCourseModuleIds(course).length
    : course.totalModules;

  useEffect(() => {
    if (known === undefined) getParentModuleCount(course.moduleIds).then(setCounted, () => {});
  }, [known, course.moduleIds]);

  return known ?? counted;
}

interface CourseCardProps {
  course: CourseRecord;
  progressPercentage?: number;
  /** Settles when the course has been selected, which may take a fetch. */
  onOpen(courseId: string): Promise<void>;
}

export const CourseCard = memo(({ course, progressPercentage, onOpen }: CourseCardProps) => {
  const { t } = useTranslation("dashboard");
  const { user, progress } = useUser().userState.context;
  const [isOpening, setIsOpening] = useState(false);
  const isTemplate = isTemplateCourse(course);
  const modules = t("cardModules", { count: useModuleCount(course) });
  const duration = useDurationLabel(course);
  const level = useLevelLabel((!isTemplate && course.custom?.difficultyLevel) || "Beginner");
  const status =
    progressPercentage === 100
      ? "completed"
      : cardStatus("course", course.id, user, progress?.actions);

  function open() {
    setIsOpening(true);
    void onOpen(course.id).finally(() => setIsOpening(false));
  }

  return (
    <CardFrame
      kind="course"
      item={course}
      status={status}
      buttonLabel={t(BUTTON_LABELS[status])}
      busy={isOpening}
      onOpen={open}
    >
      {progressPercentage !== undefined && !isTemplate && (
        <div className={styles.progress}>
          <ProgressBar value={progressPercentage} label={t("courseProgress")} />
          <span aria-hidden="true">{progressPercentage}%</span>
        </div>
      )}
      <MetaLine facts={[modules, duration, level]} />
      <p className={styles.description}>
        {t("createdBy", { name: course.createdByName?.trim() || t("defaultCreator") })}
      </p>
    </CardFrame>
  );
});
