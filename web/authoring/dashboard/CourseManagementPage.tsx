import { useRef, useState } from "react";
import { COURSE_MANAGEMENT_PATH } from "@/authoring/paths";
import { CourseFilterPanel } from "@/catalog/filters/CourseFilterPanel";
import { hasActiveFilters, normaliseFilters } from "@/catalog/filters/courseFilters";
import type { CourseFilters } from "@/data/records/coursePayload";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { usePageHeadingFocus } from "@/frame/focus/usePageHeadingFocus";
import { Breadcrumb } from "@/frame/header/Breadcrumb";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { CourseList } from "./CourseList";
import { useSessionAnnouncement } from "./useSessionAnnouncement";

const TITLE = "Course Management";
const TRAIL = [{ label: TITLE, to: COURSE_MANAGEMENT_PATH }, { label: "Listing" }];

export function CourseManagementPage() {
  const [filters, setFilters] = useState<CourseFilters>({});
  const [isFilterOpen, setFilterOpen] = useState(false);
  const filterButton = useRef<HTMLButtonElement>(null);
  usePageHeadingFocus(true, COURSE_MANAGEMENT_PATH);
  useSessionAnnouncement("Course Management page loaded.");

  function closeFilters() {
    setFilterOpen(false);
    focusAfterPaint(filterButton.current);
  }

  function applyFilters(chosen: CourseFilters) {
    setFilters(normaliseFilters(chosen));
    closeFilters();
  }

  const header = (
    <PageHeader
      title={TITLE}
      breadcrumb={<Breadcrumb items={TRAIL} />}
      showFilter
      filtersActive={hasActiveFilters(filters)}
      filterOpen={isFilterOpen}
      filterButtonRef={filterButton}
      onFilterClick={() => setFilterOpen(!isFilterOpen)}
    />
  );
  return (
    <PageLayout title={TITLE} topbar={header}>
      <CourseFilterPanel
        isOpen={isFilterOpen}
        anchorRef={filterButton}
        appliedFilters={filters}
        onApply={applyFilters}
        onClose={closeFilters}
      />
      <CourseList filters={filters} />
    </PageLayout>
  );
}
