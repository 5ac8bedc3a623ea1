import { useEffect, useState } from "react";
import { countOf } from "@/authoring/plural";
import { hasActiveFilters } from "@/catalog/filters/courseFilters";
import { messageOf } from "@/data/errors/errorMessages";
import type { CourseFilters } from "@/data/records/coursePayload";
import { fetchMyCourses } from "@/data/server/apiService";
import { announce } from "@/frame/announcer/announce";
import { useUser } from "@/state/user/UserProvider";
import { courseListingCache } from "./courseListingCache";
import { type CourseListingRow, toCourseListingRows } from "./courseListingRows";

interface Listing {
  /** Absent while the first answer is awaited. */
  rows?: CourseListingRow[];
  error?: string;
}

/** The user's courses. Cached rows show at once and are refreshed without a word. */
export function useCourseListing(filters: CourseFilters): Listing {
  const userId = useUser().userState.context.user?.id;
  const [listing, setListing] = useState<Listing>(() => ({
    rows: courseListingCache.read(userId, filters),
  }));

  useEffect(() => {
    if (userId === undefined) return;
    const cached = courseListingCache.read(userId, filters);
    let isCurrent = true;
    setListing({ rows: cached });

    function show(rows: CourseListingRow[]) {
      if (!isCurrent) return;
      courseListingCache.store(userId, filters, rows);
      setListing({ rows });
      const scope = hasActiveFilters(filters) ? " with selected filters" : "";
      if (!cached) announce(`${countOf(rows.length, "course")} loaded${scope}`);
    }

    function report(failure: unknown) {
      if (!isCurrent || cached) return;
      console.error("Failed to fetch courses:", failure);
      const error = messageOf(failure, "Failed to load courses. Please try again.");
      setListing({ rows: [], error });
      announce(`Error: ${error}`, "assertive");
    }

    fetchMyCourses(filters).then(toCourseListingRows).then(show, report);
    return () => {
      isCurrent = false;
    };
  }, [userId, filters]);

  return listing;
}
