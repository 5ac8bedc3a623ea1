import { SearchX } from "lucide-react";
import { type KeyboardEvent, type ReactNode, useEffect, useEffectEvent, useRef } from "react";
import { CardGrid } from "@/catalog/cards/CardGrid";
import { whenDrawn } from "@/catalog/structure/whenDrawn";
import type { CourseRecord } from "@/data/records/course";
import { Button } from "@/frame/controls/Button";
import { EmptyState } from "@/frame/controls/EmptyState";
import { focusWithTemporaryTabIndex } from "@/frame/focus/moveFocus";
import { useTranslation } from "@/frame/translations/i18n";
import { ResultButton } from "./ResultButton";
import { ResultSection } from "./ResultSection";
import styles from "./search.module.css";
import type { SearchEntry, SearchMatches } from "./searchCourses";
import type { CourseSearch } from "./useCourseSearch";

const ENTRY_KINDS = ["modules", "subModules", "chapters"] as const;
const ARROW_STEPS: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 };

function moveWithArrows(event: KeyboardEvent<HTMLElement>) {
  const step = ARROW_STEPS[event.key];
  if (!step) return;
  const stops = [...event.currentTarget.querySelectorAll<HTMLElement>("h2[tabindex], button")];
  const index = stops.findIndex((stop) => stop.matches(":focus"));
  if (index < 0) return;
  event.preventDefault();
  stops[index + step]?.focus();
}

interface SearchResultsProps {
  search: CourseSearch;
  results: SearchMatches;
  cardOf(course: CourseRecord): ReactNode;
  onOpen(entry: SearchEntry): void;
}

export function SearchResults({ search, results, cardOf, onOpen }: SearchResultsProps) {
  const { t } = useTranslation("dashboard");
  const container = useRef<HTMLDivElement>(null);
  const query = search.text.trim();
  const total = ENTRY_KINDS.reduce(
    (sum, kind) => sum + results[kind].length,
    results.courses.length,
  );

  const giveFocus = useEffectEvent((summary: HTMLElement) => {
    focusWithTemporaryTabIndex(summary, { preventScroll: false });
    search.focusGiven();
  });
  useEffect(() => {
    if (!search.owesFocus) return;
    return whenDrawn(() => container.current?.querySelector("h2") ?? null, 1, giveFocus);
  }, [search.owesFocus]);

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: it hears the keys of the controls inside
    <div ref={container} className={styles.results} onKeyDown={moveWithArrows}>
      <nav aria-label={t("searchResultsBreadcrumbLabel")} className={styles.breadcrumb}>
        {t("courseBreadcrumb")} <span aria-hidden="true">/</span>{" "}
        <strong aria-current="page">{t("searchResultsBreadcrumb")}</strong>
      </nav>
      {total === 0 ? (
        <EmptyState
          icon={<SearchX />}
          title={t("noSearchResults")}
          description={t("noSearchResultsDescription", { query })}
        >
          <Button variant="secondary" onClick={search.clear}>
            {t("clearSearch")}
          </Button>
        </EmptyState>
      ) : (
        <h2 tabIndex={-1}>{t("totalSearchResults", { count: total })}</h2>
      )}
      <ResultSection key={query} heading="coursesFound" items={results.courses}>
        {(courses) => <CardGrid>{courses.map(cardOf)}</CardGrid>}
      </ResultSection>
      {ENTRY_KINDS.map((kind) => (
        <ResultSection key={`${kind} ${query}`} heading={`${kind}Found`} items={results[kind]}>
          {(entries) => (
            <ul className={styles.entries}>
              {entries.map((entry) => (
                <li key={`${entry.courseId} ${entry.id}`}>
                  <ResultButton entry={entry} onOpen={() => onOpen(entry)} />
                </li>
              ))}
            </ul>
          )}
        </ResultSection>
      ))}
    </div>
  );
}
