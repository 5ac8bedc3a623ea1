import { Library } from "lucide-react";
import { useCallback, useEffect, useMemo } from "react";
import { useCourseListingLoadedAnnouncement } from "@/account/sign-in/signInAnnouncements";
import { hasDesktopFeatures } from "@/bridge/desktopFeatures";
import { CardGrid } from "@/catalog/cards/CardGrid";
import { CourseCard } from "@/catalog/cards/CourseCard";
import { SkeletonCards } from "@/catalog/cards/SkeletonCards";
import { useFilteredCourses } from "@/catalog/filters/useFilteredCourses";
import { SearchResults } from "@/catalog/search/SearchResults";
import { type SearchEntry, searchCourses } from "@/catalog/search/searchCourses";
import { saveSearchOrigin } from "@/catalog/search/searchMemory";
import { useCourseSearch } from "@/catalog/search/useCourseSearch";
import type { CourseRecord } from "@/data/records/course";
import { enrolledCourseIds } from "@/data/users/productProps";
import { Alert } from "@/frame/controls/Alert";
import { EmptyState } from "@/frame/controls/EmptyState";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { PageTitles } from "@/frame/page/pageTitles";
import { useTranslation } from "@/frame/translations/i18n";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { setModuleFocusIntent } from "@/state/course/navigation/focusIntents";
import { courseProgressSummary } from "@/state/course/structure/courseProgress";
import { useUser } from "@/state/user/UserProvider";
import { DashboardHeader } from "./DashboardHeader";
import styles from "./dashboard.module.css";
import { LearnerOverview } from "./LearnerOverview";
import { useCatalogIndex } from "./useCatalogIndex";
import { useCatalogRevealGate } from "./useCatalogRevealGate";
import { useOpenCourse } from "./useOpenCourse";

/** The local catalog, with what lies inside each course and how far the learner has come. */
function useCatalog() {
  const { context: machine, courseState } = useCourseState();
  const { user, progress } = useUser().userState.context;
  const { allCourses } = courseState.context;
  const isRevealed = useCatalogRevealGate(courseState.matches("load_courses"));
  const index = useCatalogIndex(isRevealed ? allCourses : null);

  useEffect(() => {
    if (!machine.getSnapshot().matches("load_courses")) machine.send({ type: "RESET_ALL" });
  }, [machine]);

  const summary = useMemo(
    () =>
      courseProgressSummary(
        allCourses,
        progress?.actions ?? [],
        enrolledCourseIds(user),
        index?.structures ?? new Map(),
      ),
    [allCourses, progress?.actions, user, index],
  );
  return { allCourses, isRevealed, searchIndexes: index?.searchIndexes, summary };
}

export function DashboardPage() {
  const { t } = useTranslation("dashboard");
  const { allCourses, isRevealed, searchIndexes, summary } = useCatalog();
  const filtered = useFilteredCourses(allCourses, isRevealed);
  const search = useCourseSearch();
  const openCourse = useOpenCourse();
  useCourseListingLoadedAnnouncement(isRevealed);

  const openFoundCourse = useCallback(
    (courseId: string) => {
      saveSearchOrigin("course");
      return openCourse(courseId);
    },
    [openCourse],
  );

  function openEntry({ kind, id, courseId }: SearchEntry) {
    if (kind === "chapter") {
      saveSearchOrigin("chapter");
      return openCourse(courseId, id);
    }
    setModuleFocusIntent(kind === "module" ? "rootModule" : "submodule", id);
    return openFoundCourse(courseId);
  }

  const cardOf = (course: CourseRecord) => (
    <CourseCard
      key={course.id}
      course={course}
      progressPercentage={summary.get(course.id)?.percentage}
      onOpen={search.isActive ? openFoundCourse : openCourse}
    />
  );

  function courseList() {
    const { courses } = filtered;
    if (!isRevealed) return <SkeletonCards />;
    if (!courses) return <LoadingIndicator message={t("loadingFiltered")} showMessage />;
    if (search.isActive) {
      if (!searchIndexes) return <LoadingIndicator message={t("preparingSearch")} showMessage />;
      const results = searchCourses(courses, search.text, searchIndexes);
      return <SearchResults search={search} results={results} cardOf={cardOf} onOpen={openEntry} />;
    }
    if (courses.length > 0) return <CardGrid>{courses.map(cardOf)}</CardGrid>;
    const title = t(filtered.isActive ? "noFilterResults" : "noCoursesAvailable");
    return <EmptyState icon={<Library />} title={title} />;
  }

  const ongoing = [...summary.values()].filter(({ isOngoing }) => isOngoing).length;
  return (
    <PageLayout
      title={PageTitles.COURSE_PAGE}
      topbar={
        hasDesktopFeatures() ? (
          <DashboardHeader
            title={t("title")}
            search={search}
            filters={filtered.filters}
            onApplyFilters={filtered.apply}
          />
        ) : (
          <PageHeader title={t("title")} showKeyboardHelp />
        )
      }
    >
      {hasDesktopFeatures() && !search.isActive && (
        <LearnerOverview ongoing={ongoing} available={allCourses.length} />
      )}
      <section aria-label={t("title")} aria-busy={!isRevealed} className={styles.courses}>
        {filtered.error && <Alert>{filtered.error}</Alert>}
        {courseList()}
      </section>
    </PageLayout>
  );
}
