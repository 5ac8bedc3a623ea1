import { Plus } from "lucide-react";
import { useState } from "react";
import { useNavigate } from "react-router";
import layout from "@/authoring/forms/formLayout.module.css";
import { CREATE_COURSE_PATH, courseOverviewPath } from "@/authoring/paths";
import { creatorShortcuts, shortcutTooltipText } from "@/authoring/shortcuts/creatorShortcuts";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import type { CourseFilters } from "@/data/records/coursePayload";
import { Alert } from "@/frame/controls/Alert";
import { Button } from "@/frame/controls/Button";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { TextInput } from "@/frame/forms/TextInput";
import styles from "./CourseList.module.css";
import { courseListingCache } from "./courseListingCache";
import { type CourseListingRow, searchCourses } from "./courseListingRows";
import { SortableTable } from "./table/SortableTable";
import type { TableColumn } from "./table/tableRules";
import { useCourseListing } from "./useCourseListing";

const SEARCH_ID = "course-management-search";

const COLUMNS: TableColumn<CourseListingRow>[] = [
  { field: "courseName", header: "Course Name" },
  { field: "modules", header: "Modules" },
  { field: "subModules", header: "Sub Modules" },
  { field: "chapters", header: "Chapters" },
  { field: "exercises", header: "Exercises" },
  { field: "certification", header: "Certification" },
  { field: "createdBy", header: "Created By" },
  { field: "createdOn", header: "Created On", sortField: "createdTime" },
];

export function CourseList({ filters }: { filters: CourseFilters }) {
  const navigate = useNavigate();
  const { rows, error } = useCourseListing(filters);
  const [search, setSearch] = useState("");

  function leaveToAuthor(path: string) {
    courseListingCache.clear();
    navigate(path);
  }

  const addCourse = () => leaveToAuthor(CREATE_COURSE_PATH);
  useCreatorShortcuts([{ ...creatorShortcuts.addCourse, handler: addCourse }]);

  return (
    <div className={layout.stack}>
      <div className={layout.row}>
        <h2 className={styles.heading}>Course List</h2>
        <label htmlFor={SEARCH_ID} className="sr-only">
          Search courses
        </label>
        <TextInput
          id={SEARCH_ID}
          type="search"
          placeholder="Search by course name…"
          className={styles.search}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
        <Button
          icon={<Plus aria-hidden />}
          aria-label="Add new course"
          shortcutTooltip={shortcutTooltipText("Add New Course", creatorShortcuts.addCourse)}
          onClick={addCourse}
        >
          Add New Course
        </Button>
      </div>
      {error && <Alert>{error}</Alert>}
      {rows ? (
        <SortableTable
          caption="Course management listing"
          columns={COLUMNS}
          rows={searchCourses(rows, search)}
          rowKey="courseId"
          onEdit={({ courseId }) => leaveToAuthor(courseOverviewPath(courseId))}
        />
      ) : (
        <LoadingIndicator message="Loading courses…" showMessage />
      )}
    </div>
  );
}
