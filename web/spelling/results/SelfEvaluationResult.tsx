import { useEffect } from "react";
import { clearAutoStartLearnChapter } from "@/data/drafts/autoStartChapter";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { goToCourseDetails } from "@/player/leaving/courseExits";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import type { SpellingLevel } from "@/spelling/learner/spellingData";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import fruitTree from "@/spelling/pictures/level-advance.svg";
import seedling from "@/spelling/pictures/level-beginner.svg";
import youngTree from "@/spelling/pictures/level-intermediate.svg";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { countedScore } from "./finishedChapter";
import { placementLevel } from "./levelRules";
import styles from "./results.module.css";
import { useResult } from "./useResult";

const PICTURES = { Beginner: seedling, Intermediate: youngTree, Advance: fruitTree };

export function SelfEvaluationResult() {
  const result = useResult(countedScore);
  if (result === undefined) return null;
  const { score = 0, maxScore = 0 } = result?.summary ?? {};
  return <Placement level={placementLevel(score, maxScore)} />;
}

function Placement({ level }: { level: SpellingLevel }) {
  const { context: course } = useCourseState();
  const { store } = useSpellingLearner();
  useEffect(focusContentRegion, []);

  async function backToSpellingCourse() {
    await store({ userLevel: level, selfEvaluationStatus: "completed" });
    clearAutoStartLearnChapter();
    goToCourseDetails(course);
  }
  useSpellingKeys([{ key: "h", handler: backToSpellingCourse }]);

  return (
    <Card className={layout.notice}>
      <img src={PICTURES[level]} alt="" className={layout.picture} />
      <h1>Congratulations!</h1>
      <p>You've just completed the initial evaluation.</p>
      <p>
        Based on your Diagnostic Test score, you have been placed at the <strong>{level}</strong>{" "}
        level. However, you’re welcome to explore all categories and words freely.
      </p>
      <p className={styles.highlight}>
        You’re starting exactly where you need to. Whether you're a Beginner, Intermediate, or
        Advanced learner, this is the perfect opportunity to grow your skills at your own pace.
      </p>
      <Button aria-label="Go to Spelling Dashboard, press Alt+H" onClick={backToSpellingCourse}>
        Go to Spelling Dashboard
      </Button>
    </Card>
  );
}
