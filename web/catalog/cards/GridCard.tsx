import type { ModuleRecord } from "@/data/records/course";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { recordAction } from "@/state/course/navigation/chapterStart";
import { useUser } from "@/state/user/UserProvider";
import { CardFrame } from "./CardFrame";
import { cardStatus } from "./cardStatus";
import styles from "./cards.module.css";

const OPENING = {
  module: { start: "MODULE_START", select: "SELECT_MODULE" },
  chapter: { start: "CHAPTER_START", select: "SELECT_CHAPTER" },
} as const;

interface GridCardProps {
  cardfor: "module" | "chapter";
  item: Pick<ModuleRecord, "id" | "title" | "description" | "thumbnailUrl">;
}

/** The card of a module or chapter of the current level. It stands in a `CardGrid`. */
export function GridCard({ cardfor, item }: GridCardProps) {
  const { t } = useTranslation("dashboard");
  const { context: machine, courseState } = useCourseState();
  const { context: userMachine, userState } = useUser();
  const { user, progress } = userState.context;
  const status = progress ? cardStatus(cardfor, item.id, user, progress.actions) : "notStarted";
  const kindName = t(`card.kinds.${cardfor}`);

  function open() {
    const { start, select } = OPENING[cardfor];
    const courseId = courseState.context.currentCourse?.id ?? "";
    recordAction(userMachine, { type: start, id: item.id, courseId });
    machine.send({ type: select, id: item.id });
  }

  return (
    <CardFrame
      kind={cardfor}
      item={item}
      status={status}
      buttonLabel={t(`card.open.${status}`, { title: item.title || kindName })}
      onOpen={open}
    >
      {item.description && (
        <p className={styles.description}>
          <span className="sr-only">{t("card.description", { name: kindName })}: </span>
          {item.description}
        </p>
      )}
    </CardFrame>
  );
}
