import { CardGrid } from "@/catalog/cards/CardGrid";
import { GridCard } from "@/catalog/cards/GridCard";
import { useBackToCourse } from "@/catalog/course/useBackToCourse";
import type { ModuleRecord } from "@/data/records/course";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { PageTitles, stripBrandPrefix } from "@/frame/page/pageTitles";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isExercise } from "@/state/course/courseContext";
import styles from "./ModulePage.module.css";

export function ModulePage() {
  const { t } = useTranslation("module");
  const renderTemplate = useRenderTemplate();
  const { backButton } = useBackToCourse();
  const module = useCourseState().courseState.context.currentModule;
  const template = module?.data?.template;
  // The card that leads into a sub-module goes away with the focus on it, on the same route.
  usePageHeadingFocus(module !== null && !template, module?.id);

  return (
    <PageLayout
      title={PageTitles.MODULE}
      showBottomActionsPanel
      topbar={
        <PageHeader
          title={module?.title || stripBrandPrefix(PageTitles.MODULE)}
          showKeyboardHelp
          backButton={backButton}
        />
      }
    >
      <h2 className={styles.heading}>
        {t(module?.submoduleIds ? "subModulesHeading" : "chaptersHeading")}
      </h2>
      {template ? renderTemplate(template) : module && <ChildCards module={module} />}
    </PageLayout>
  );
}

function ChildCards({ module }: { module: ModuleRecord }) {
  const { currentChildren } = useCourseState().courseState.context;
  const cardfor = module.submoduleIds?.length ? "module" : "chapter";
  const ownIds = module.submoduleIds ?? module.chapterIds ?? [];

  // Until the module has loaded, the machine still lists the level that the learner came from.
  return (
    <CardGrid>
      {currentChildren.map(
        (child) =>
          !isExercise(child) &&
          ownIds.includes(child.id) && <GridCard key={child.id} cardfor={cardfor} item={child} />,
      )}
    </CardGrid>
  );
}
