import { ChapterSummaryCard } from "@/authoring/course/cards/ChapterSummaryCard";
import { Fact } from "@/authoring/course/cards/Fact";
import type { OverviewSubModule } from "@/authoring/course/courseOutline";
import { contentFocusMark, contentItemMark } from "@/authoring/course/tree/contentArea";
import layout from "@/authoring/forms/formLayout.module.css";
import type { CoursePayload } from "@/data/records/coursePayload";
import { Badge } from "@/frame/controls/Badge";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import styles from "./overview.module.css";
import { useChapterCreation } from "./useChapterCreation";

interface SubModuleBoxProps {
  payload: CoursePayload;
  subModule: OverviewSubModule;
  /** The module's number and the sub-module's letter, as in "1A". */
  mark: string;
}

export function SubModuleBox({ payload, subModule, mark }: SubModuleBoxProps) {
  const { id, title, custom, chapters } = subModule;
  const creation = useChapterCreation(payload.course.id, id);
  const [objectives] = [custom?.learningObjective ?? custom?.learningObjectives].flat();

  return (
    <Card
      id={`submodule-content-${id}`}
      {...contentItemMark("submodule", id)}
      className={layout.inset}
      onKeyDown={creation.onKeyDown}
    >
      <div className={styles.head}>
        <div className={styles.facts}>
          <h4 {...contentFocusMark}>
            {title} (Sub Module {mark}) <Badge>Draft</Badge>
          </h4>
          <Fact label="Learning objectives:" text={objectives} />
        </div>
        <Button {...creation.button} aria-label={`Create chapter in sub-module ${title}`} />
      </div>
      {chapters.length === 0 && <p className={layout.note}>No chapters yet.</p>}
      {chapters.map((chapter, index) => (
        <ChapterSummaryCard key={chapter.id} {...{ payload, chapter, index }} />
      ))}
    </Card>
  );
}
