import { BookOpen, Timer } from "lucide-react";
import { isChapterCompletedInMode } from "@/data/progress/progressByMode";
import { LEARNING_MODES, type LearningMode } from "@/data/records/learningMode";
import { courseCustomData } from "@/data/users/productProps";
import { Button } from "@/frame/controls/Button";
import { InfoPopover } from "@/frame/popover/InfoPopover";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { useTranslation } from "@/frame/translations/i18n";
import { getChapterAttemptCount, readChapterAttemptCounts } from "@/state/session/attemptCounts";
import { useUser } from "@/state/user/UserProvider";
import { ChapterSection } from "./ChapterSection";
import styles from "./chapter.module.css";

const MODES = { learn: { key: "L", Icon: BookOpen }, test: { key: "T", Icon: Timer } };

interface ModeChoiceProps {
  courseId: string;
  chapterId: string;
  onStart(mode: LearningMode): void;
}

/** The two ways to attempt a chapter's exercises, also on Alt+L and Alt+T. */
export function ModeChoice(props: ModeChoiceProps) {
  const { t } = useTranslation("course");
  return (
    <ChapterSection heading={t("chapterPage.exercise")} lead={t("chapterPage.exerciseLead")}>
      <div className={styles.modes}>
        {LEARNING_MODES.map((mode) => (
          <ModeCard key={mode} mode={mode} {...props} />
        ))}
      </div>
    </ChapterSection>
  );
}

function ModeCard({
  mode,
  courseId,
  chapterId,
  onStart,
}: ModeChoiceProps & { mode: LearningMode }) {
  const { t } = useTranslation("course");
  const { user, progress } = useUser().userState.context;
  const { key, Icon } = MODES[mode];
  const start = () => onStart(mode);
  useKeyboardShortcuts([{ key, pausedByDialog: true, handler: start }]);

  const counts = readChapterAttemptCounts(courseCustomData(user, courseId));
  const count = Math.max(
    getChapterAttemptCount(counts, chapterId, mode),
    isChapterCompletedInMode(progress?.actions, { mode, chapterId, courseId }) ? 1 : 0,
  );
  const countId = `${mode}-mode-attempt-count`;

  return (
    <div className={styles.mode}>
      <div className={styles.modeHead}>
        <Icon aria-hidden />
        <h3>{t(`chapterPage.${mode}.title`)}</h3>
        <InfoPopover
          heading={t(`chapterPage.${mode}.question`)}
          description={t(`chapterPage.${mode}.explanation`)}
          triggerAriaLabel={t(`chapterPage.${mode}.openExplanation`)}
        />
      </div>
      <p id={countId} className={styles.note}>
        {count === 0 ? t("chapterPage.notAttempted") : t("chapterPage.attempted", { count })}
      </p>
      <ShortcutTooltip content={`${t(`chapterPage.${mode}.tooltip`)} (Alt + ${key})`}>
        <Button
          fullWidth
          aria-label={t(`chapterPage.${mode}.startName`)}
          aria-describedby={countId}
          onClick={start}
        >
          {t(`chapterPage.${mode}.start`)}
        </Button>
      </ShortcutTooltip>
    </div>
  );
}
