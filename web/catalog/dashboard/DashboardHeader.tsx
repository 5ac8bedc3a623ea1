import { useRef, useState } from "react";
import { CourseFilterPanel } from "@/catalog/filters/CourseFilterPanel";
import { hasActiveFilters } from "@/catalog/filters/courseFilters";
import type { CourseSearch } from "@/catalog/search/useCourseSearch";
import type { CourseFilters } from "@/data/records/coursePayload";
import { focusAnswerField } from "@/frame/focus/answerField";
import { PageHeader } from "@/frame/header/PageHeader";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { shortcutLabel } from "@/frame/shortcuts/platformInfo";
import { useKeyboardShortcuts } from "@/frame/shortcuts/useKeyboardShortcuts";
import { useTranslation } from "@/frame/translations/i18n";

interface DashboardHeaderProps {
  title: string;
  search: CourseSearch;
  filters: CourseFilters;
  onApplyFilters(filters: CourseFilters): void;
}

/** The dashboard's header with the search field (Ctrl+E) and the filter panel. */
export function DashboardHeader(props: DashboardHeaderProps) {
  const { title, search, filters, onApplyFilters } = props;
  const { t } = useTranslation("dashboard");
  const filterButton = useRef<HTMLButtonElement>(null);
  const [isFilterOpen, setIsFilterOpen] = useState(false);

  const focusSearch = () => focusAnswerField(search.field.current);
  useKeyboardShortcuts([{ key: "e", ctrl: true, allowInEditable: true, handler: focusSearch }]);
  useBackShortcut(search.clear, { enabled: search.isActive, pausedByDialog: true });

  function closeFilter() {
    setIsFilterOpen(false);
    filterButton.current?.focus();
  }

  const backLabel = t("backFromSearch");
  const backButton = { label: backLabel, onClick: search.clear, ...backShortcutProps(backLabel) };
  return (
    <>
      <CourseFilterPanel
        isOpen={isFilterOpen}
        anchorRef={filterButton}
        appliedFilters={filters}
        onClose={closeFilter}
        onApply={(chosen) => {
          closeFilter();
          onApplyFilters(chosen);
        }}
      />
      <PageHeader
        title={title}
        backButton={search.isActive ? backButton : undefined}
        search={{
          value: search.text,
          placeholder: t("searchPlaceholder"),
          ariaLabel: `${t("searchAriaLabel")}, shortcut ${shortcutLabel("e", "ctrl")}`,
          clearLabel: t("clearSearch"),
          inputRef: search.field,
          onChange: search.change,
          onSearch: search.submit,
          onLeave: search.record,
        }}
        showFilter
        filtersActive={hasActiveFilters(filters)}
        filterOpen={isFilterOpen}
        filterButtonRef={filterButton}
        onFilterClick={() => setIsFilterOpen(!isFilterOpen)}
        showKeyboardHelp
      />
    </>
  );
}
