import { Star } from "lucide-react";
import { ORDINAL_SUFFIXES } from "@/catalog/structure/statusLabels";
import { blockAttributes } from "@/catalog/structure/structureTarget";
import type { ChapterProgress } from "@/catalog/structure/useCourseStructure";
import { useTranslation } from "@/frame/translations/i18n";
import { chapterCount, completedChapterCount } from "@/state/course/structure/chapterOrder";
import { chapterStatus, structureStatus } from "@/state/course/structure/progressStatus";
import type { StructureNode } from "@/state/course/structure/structureNodes";
import { ChapterRow } from "./ChapterRow";
import styles from "./hierarchy.module.css";
import { badgeName, toDisplayText } from "./moduleTexts";
import { StatusPill } from "./StatusPill";

interface ModuleBlockProps {
  module: StructureNode;
  /** Its position, from 1, after those of the modules above it. */
  positions: number[];
  progress: ChapterProgress;
  currentChapterId?: string;
  onOpenChapter(chapterId: string): void;
}

export function ModuleBlock({ module, positions, ...shared }: ModuleBlockProps) {
  const { progress, currentChapterId, onOpenChapter } = shared;
  const { completed, begun } = progress;
  const { t } = useTranslation("course");
  const isRoot = positions.length === 1;
  const kind = isRoot ? "rootModule" : "submodule";
  const Heading = isRoot ? "h3" : "h4";

  return (
    <div {...blockAttributes({ kind, id: module.id })} className={styles[kind]}>
      <div className={styles.head}>
        <Heading data-focus-target tabIndex={-1} className={styles.title}>
          <span>
            {module.title}
            <span className={styles.ordinal}>
              {t(ORDINAL_SUFFIXES[kind], { n: positions.join(".") })}
            </span>
          </span>{" "}
          <StatusPill status={structureStatus(module, completed, begun, currentChapterId)} />
        </Heading>
        {isRoot && (
          <p className={styles.figures}>
            <span>{t("module.duration", { duration: module.duration ?? "—" })}</span>{" "}
            <span>
              {t("module.chaptersCompleted", {
                completed: completedChapterCount(module, completed),
                total: chapterCount(module),
              })}
            </span>
          </p>
        )}
      </div>
      <ModuleTexts module={module} isRoot={isRoot} />
      {module.subModules?.length
        ? module.subModules.map((subModule, index) => (
            <ModuleBlock
              key={subModule.id}
              module={subModule}
              positions={[...positions, index + 1]}
              {...shared}
            />
          ))
        : module.chapters?.map((chapter, index) => (
            <ChapterRow
              key={chapter.id}
              chapter={chapter}
              position={index + 1}
              status={chapterStatus(chapter.id, completed, begun)}
              onOpen={() => onOpenChapter(chapter.id)}
            />
          ))}
    </div>
  );
}

function ModuleTexts({ module, isRoot }: { module: StructureNode; isRoot: boolean }) {
  const { t } = useTranslation("course");
  const objectives = isRoot ? "" : toDisplayText(module.learningObjectives);
  const goal = toDisplayText(module.goal);
  const badge = toDisplayText(module.badge);

  return (
    <>
      {objectives && (
        <p className={styles.text}>
          <strong>{t("module.objectiveLabel")}</strong>
          {`\n${objectives}`}
        </p>
      )}
      {goal && goal !== objectives && (
        <p className={styles.text}>
          <strong>{t("module.goalLabel")} :</strong> {goal}
        </p>
      )}
      {badge && (
        <p className={styles.badge}>
          <Star aria-hidden />
          <strong>{t("module.badge", { name: badgeName(badge) })}</strong>{" "}
          <small>{t("module.badgeOnCompletion")}</small>
        </p>
      )}
    </>
  );
}
