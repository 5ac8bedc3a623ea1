import { Pencil } from "lucide-react";
import { useNavigate } from "react-router";
import { ChapterSummaryCard } from "@/authoring/course/cards/ChapterSummaryCard";
import { Fact } from "@/authoring/course/cards/Fact";
import { type OverviewModule, storedDuration } from "@/authoring/course/courseOutline";
import { contentFocusMark, contentItemMark } from "@/authoring/course/tree/contentArea";
import layout from "@/authoring/forms/formLayout.module.css";
import { wizardTaskPath } from "@/authoring/paths";
import {
  canAddDirectChapter,
  moduleEditLabel,
  moduleTreeStructure,
  subModuleLetter,
} from "@/authoring/wizard/modules/moduleStructure";
import type { CoursePayload } from "@/data/records/coursePayload";
import { Badge } from "@/frame/controls/Badge";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { ModuleBadgeNote } from "./ModuleBadgeNote";
import styles from "./overview.module.css";
import { SubModuleBox } from "./SubModuleBox";
import { useChapterCreation } from "./useChapterCreation";

interface ModuleSectionProps {
  payload: CoursePayload;
  module: OverviewModule;
  number: number;
}

export function ModuleSection({ payload, module, number }: ModuleSectionProps) {
  const { id, title, custom } = module;
  const navigate = useNavigate();
  const creation = useChapterCreation(payload.course.id, id);
  const structure = moduleTreeStructure(module);
  const takesChapters = canAddDirectChapter(structure);
  const editLabel = moduleEditLabel(structure);

  return (
    <Card
      as="section"
      id={`module-content-${id}`}
      {...contentItemMark("module", id)}
      className={layout.stack}
      onKeyDown={takesChapters ? creation.onKeyDown : undefined}
    >
      <div className={styles.head}>
        <div className={styles.facts}>
          <h3 {...contentFocusMark}>
            {title} (Module {number}) <Badge>Draft</Badge>
          </h3>
          <Fact label="Goal:" text={custom?.goal || module.description || "N/A"} />
          <Fact label="Duration:" text={storedDuration(module)} />
        </div>
        <div className={styles.aside}>
          <Button
            variant="secondary"
            size="sm"
            icon={<Pencil aria-hidden />}
            aria-label={`${editLabel} ${number}: ${title}`}
            onClick={() =>
              navigate(wizardTaskPath(payload.course.id, { step: "2", parentModuleId: id }))
            }
          >
            {editLabel}
          </Button>
          {custom?.badge && typeof custom.badge === "string" && (
            <ModuleBadgeNote badge={custom.badge} />
          )}
        </div>
      </div>
      {takesChapters && (
        <>
          {module.chapters.map((chapter, index) => (
            <ChapterSummaryCard key={chapter.id} {...{ payload, chapter, index }} />
          ))}
          <div>
            <Button {...creation.button} />
          </div>
        </>
      )}
      {structure === "empty" && (
        <p className={layout.note}>
          Add chapters directly to this module, or open Edit Module & Sub Module to add sub-modules.
        </p>
      )}
      {module.subModules.map((subModule, index) => (
        <SubModuleBox
          key={subModule.id}
          payload={payload}
          subModule={subModule}
          mark={`${number}${subModuleLetter(index)}`}
        />
      ))}
    </Card>
  );
}
