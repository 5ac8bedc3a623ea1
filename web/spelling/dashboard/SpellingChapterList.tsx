import { useEffect } from "react";
import type { ChapterRecord } from "@/data/records/course";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { ProgressBar } from "@/frame/controls/ProgressBar";
import { classNames } from "@/frame/styles/classNames";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { markForAutoStart } from "@/spelling/workflow/autoStart";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { chaptersOfLevel } from "./currentLevel";
import styles from "./dashboard.module.css";
import { ModuleTrail } from "./ModuleTrail";
import { chapterProgressPercent, chapterStatusOf } from "./progressIndex";
import { useProgressIndex } from "./useProgressIndex";

export function SpellingChapterList() {
  const { context: course, courseState } = useCourseState();
  const { courseId, mode, record } = useSpellingLearner();
  const index = useProgressIndex();
  const moduleTitle = courseState.context.currentModule?.title ?? "";
  useEffect(focusContentRegion, []);

  function start({ id, title }: ChapterRecord) {
    if (mode === "test") {
      record({ type: "CHAPTER_START", id, mode, data: { title, currentModule: moduleTitle } });
    }
    markForAutoStart(courseId, id, mode);
    course.send({ type: "SELECT_CHAPTER", id });
  }

  return (
    <div className={layout.stack}>
      <ModuleTrail />
      <ul className={styles.chapters}>
        {chaptersOfLevel(courseState.context).map((chapter) => {
          const percent = chapterProgressPercent(index, chapter, mode);
          const isCompleted = chapterStatusOf(index, chapter.id) === "completed";
          const label = isCompleted ? "Completed" : "Start";
          return (
            <Card as="li" key={chapter.id} className={styles.chapter}>
              <h3>{chapter.title}</h3>
              <ProgressBar value={percent} />
              <span>{percent}%</span>
              <Button
                aria-label={`${chapter.title} of ${moduleTitle} ${label}`}
                className={classNames(isCompleted && styles.completed)}
                onClick={() => start(chapter)}
              >
                {label}
              </Button>
            </Card>
          );
        })}
      </ul>
    </div>
  );
}
