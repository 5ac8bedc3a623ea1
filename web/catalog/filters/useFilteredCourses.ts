import { useEffect, useEffectEvent, useState } from "react";
import { fetchCoursesForListing } from "@/data/courses/courseSync";
import { messageOf } from "@/data/errors/errorMessages";
import { trackLearningEvent } from "@/data/learning-events/learningEventQueue";
import { type CourseRecord, SPELLING_COURSE_ID } from "@/data/records/course";
import type { CourseFilters } from "@/data/records/coursePayload";
import { announce } from "@/frame/announcer/announce";
import { useTranslation } from "@/frame/translations/i18n";
import { activeFilterFields, hasActiveFilters, normaliseFilters } from "./courseFilters";
import { loadFilters, saveFilters } from "./storedFilters";

interface Answer {
  filters: CourseFilters;
  courses: CourseRecord[];
  error?: string;
}

const isBuiltIn = ({ id }: CourseRecord) => id === SPELLING_COURSE_ID;

/** The courses to list: the local catalog, or the server's answer to the filters (null until then). */
export function useFilteredCourses(allCourses: CourseRecord[], isRevealed: boolean) {
  const { t } = useTranslation("dashboard");
  const [filters, setFilters] = useState(loadFilters);
  const [answer, setAnswer] = useState<Answer>();
  const isActive = hasActiveFilters(filters);

  const onAnswer = useEffectEvent((listed: CourseRecord[]) => {
    const courses = listed.some(isBuiltIn) ? listed : [...allCourses.filter(isBuiltIn), ...listed];
    setAnswer({ filters, courses });
    announce(t("filteredCoursesLoaded", { count: courses.length }));
  });
  const onFailure = useEffectEvent((failure: unknown) => {
    console.error("Failed to fetch filtered courses:", failure);
    const error = messageOf(failure, t("filteredCoursesError"));
    setAnswer({ filters, courses: [], error });
    announce(t("errorAnnouncement", { error }), "assertive");
  });

  useEffect(() => {
    if (!isRevealed || !isActive) return;
    let isCurrent = true;
    fetchCoursesForListing(filters).then(
      (listed) => isCurrent && onAnswer(listed),
      (failure: unknown) => isCurrent && onFailure(failure),
    );
    return () => {
      isCurrent = false;
    };
  }, [isRevealed, isActive, filters]);

  function apply(chosen: CourseFilters) {
    const next = normaliseFilters(chosen);
    setFilters(next);
    saveFilters(next);
    const itemId = activeFilterFields(next).join(",");
    if (itemId) trackLearningEvent({ kind: "course_filter", itemId });
    else announce(t("coursesLoaded", { count: allCourses.length }));
  }

  const current = answer?.filters === filters ? answer : undefined;
  const courses = isActive ? (current?.courses ?? null) : allCourses;
  return { filters, isActive, courses, error: current?.error, apply };
}
