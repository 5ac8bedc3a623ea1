import { getModuleById } from "@/data/courses/courseQueries";
import { SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import { Button } from "@/frame/controls/Button";
import { Card } from "@/frame/controls/Card";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import signpost from "@/spelling/pictures/signpost.svg";
import { useSpellingToolCourseWorkflow } from "@/spelling/workflow/workflowContext";
import { useCourseState } from "@/state/course/CourseStateProvider";

export function SelfEvaluationWelcome() {
  const { context: course } = useCourseState();
  const { store, record } = useSpellingLearner();
  const { markSessionSkipped } = useSpellingToolCourseWorkflow();

  async function start() {
    if (!(await getModuleById(SELF_EVALUATION_MODULE_ID))) return;
    await store({ mode: "test" });
    record({ type: "MODULE_START", id: SELF_EVALUATION_MODULE_ID });
    course.send({ type: "LOAD_ANY_MODULE", moduleId: SELF_EVALUATION_MODULE_ID });
  }

  function skip() {
    markSessionSkipped();
    void store({ selfEvaluationStatus: "skipped" });
    record({ type: "MODULE_START", id: SELF_EVALUATION_MODULE_ID });
    focusContentRegion();
  }

  useSpellingKeys([
    { key: "v", handler: start },
    { key: "x", handler: skip },
  ]);

  return (
    <Card className={layout.notice}>
      <img src={signpost} alt="" className={layout.picture} />
      <h2>Welcome to Your Learning Journey</h2>
      <p>
        Let's take a quick self-evaluation test to customize your experience. This will help us
        understand your strengths and preferences, so we can guide you better.
      </p>
      <div className={layout.row}>
        <Button aria-label="Start Test, press Alt+V" onClick={start}>
          Start Self-Evaluation
        </Button>
        <Button
          variant="secondary"
          aria-label="Skip Self Evaluation Test, press Alt+X"
          onClick={skip}
        >
          Skip Self-Evaluation
        </Button>
      </div>
    </Card>
  );
}
