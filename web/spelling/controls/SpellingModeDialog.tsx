import type { LearningMode } from "@/data/records/learningMode";
import { Button } from "@/frame/controls/Button";
import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";
import { MODE_LABELS } from "@/player/page/modeLabels";
import type { SubViewName } from "@/spelling/learner/spellingData";
import { useSpellingLearner } from "@/spelling/learner/useSpellingLearner";
import { useCourseState } from "@/state/course/CourseStateProvider";
import layout from "./layout.module.css";
import { SpellingDialog } from "./SpellingDialog";
import { useSpellingKeys } from "./useSpellingKeys";

const MODES = [
  {
    mode: "learn",
    key: "l",
    spoken: "Learn mode, learning tips and guides, press Alt+L",
    text: "Explore helpful tips and step-by-step guides to enhance your learning journey.",
  },
  {
    mode: "test",
    key: "t",
    spoken: "Test mode, test your skills, press Alt+T",
    text: "Test your skills with interactive activities and exercises designed just for you.",
  },
] as const;

interface SpellingModeDialogProps {
  moduleId: string;
  /** The sub-view that offered the module, if one did. */
  origin?: SubViewName;
  /** Called once the module has been asked for. */
  onChosen?: () => void;
  onClose: () => void;
}

/** Asks for the mode in which a level is to be worked. It goes with the screen that it leaves. */
export function SpellingModeDialog({
  moduleId,
  origin,
  onChosen,
  onClose,
}: SpellingModeDialogProps) {
  const { context: course } = useCourseState();
  const { store } = useSpellingLearner();

  async function choose(mode: LearningMode) {
    await store(origin ? { mode, stateOfDashboard: origin } : { mode });
    course.send({ type: "LOAD_ANY_MODULE", moduleId });
    onChosen?.();
  }

  useSpellingKeys(MODES.map(({ mode, key }) => ({ key, handler: () => choose(mode) })));

  return (
    <SpellingDialog
      title={
        <>
          <VisuallyHidden>Mode dialog box, </VisuallyHidden>How you would like to proceed your
          journey?
        </>
      }
      closeLabel="close, press Escape"
      onClose={onClose}
      description={
        <div className={layout.stack}>
          {MODES.map(({ mode, text }) => (
            <p key={mode}>
              <strong>{MODE_LABELS[mode]}:</strong> {text}
            </p>
          ))}
        </div>
      }
      actions={MODES.map(({ mode, spoken }) => (
        <Button key={mode} aria-label={spoken} onClick={() => choose(mode)}>
          {MODE_LABELS[mode]}
        </Button>
      ))}
    />
  );
}
