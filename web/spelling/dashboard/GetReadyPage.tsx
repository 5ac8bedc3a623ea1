import { useEffect } from "react";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { markForAutoStart } from "@/spelling/workflow/autoStart";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { chaptersOfLevel } from "./currentLevel";

/** What the learner reads before the first question of the self-evaluation. */
export function GetReadyPage() {
  const { context: course, courseState } = useCourseState();
  const { courseId, record } = useSpellingLearner();
  const [chapter] = chaptersOfLevel(courseState.context);
  useEffect(focusContentRegion, []);

  function begin() {
    if (!chapter) return;
    markForAutoStart(courseId, chapter.id, "test");
    course.send({ type: "SELECT_CHAPTER", id: chapter.id });
    record({ type: "CHAPTER_START", id: chapter.id });
  }
  useSpellingKeys([{ key: "ArrowRight", handler: begin }]);

  return (
    <Card className={layout.notice}>
      <h2>Get Ready for the Self-Evaluation Test</h2>
      <h3>Before we start, here's what to expect:</h3>
      <ul>
        <li>This test takes few minutes to complete.</li>
        <li>
          You'll be asked to listen to words, type them out, or choose the correct answers from
          multiple options.
        </li>
        <li>
          This isn't a pass-or-fail test. Your answers will help us recommend the best learning path
          for you.
        </li>
      </ul>
      <h3>Tips for Success:</h3>
      <ol>
        <li>Take your time to understand each question before answering.</li>
        <li>You can replay audio prompts as many times as you need.</li>
        <li>
          Make sure your device's audio is on, and you're in a quiet space for the best experience.
        </li>
      </ol>
      <p>
        When you're ready, press the 'Continue' button below to begin. You can go back if you need
        more time.
      </p>
      <Button aria-label="Continue, press Alt+Right Arrow" busy={!chapter} onClick={begin}>
        Continue
      </Button>
    </Card>
  );
}
