import { loadBuiltInContent } from "@/data/built-in-course/loadBuiltInContent";
import { appDatabase } from "@/data/database/appDatabase";
import { initDatabase } from "@/data/database/initDatabase";
import { getPreviewCourseId } from "@/data/preview/previewFlag";
import { type CourseRecord, SPELLING_COURSE_ID } from "@/data/records/course";
import type { CourseContent } from "@/data/records/courseContent";
import type { CourseFilters } from "@/data/records/coursePayload";
import { fetchCourse, fetchPublicCourses } from "@/data/server/apiService";
import { SingleFlight } from "@/data/singleFlight";
import { catalogLanguage } from "./catalogLanguage";
import {
  collectAllIds,
  collectCourseSubtree,
  deleteCourse,
  deleteSubtree,
  putContent,
  type SubtreeIds,
} from "./contentRows";
import { toLocalCourseRecords } from "./toLocalCourseRecords";

const catalogSync = new SingleFlight<void>();
const courseRefreshes = new SingleFlight<void>();

/** Replaces the stored catalog with the server's for the interface language. */
export function syncAllCoursesFromAPI(): Promise<void> {
  return catalogSync.run(async () => {
    try {
      // A caller that joins this run may have changed the language since it began.
      let language: string;
      do {
        language = catalogLanguage();
        await syncCatalog(language);
      } while (language !== catalogLanguage());
    } catch (error) {
      console.error("[courseSync] Error syncing courses from API:", error);
      throw error;
    }
  });
}

async function syncCatalog(language: string): Promise<void> {
  console.log(`[courseSync] Fetching all courses from API for language="${language}"...`);
  const catalog = toLocalCourseRecords(await fetchPublicCourses({ language }));
  await initDatabase();
  const builtIn = await loadBuiltInContent();
  await appDatabase.changeContent(async () => {
    await pruneOrphanCourses(catalog.courses);
    await pruneUnlistedRecords([idsOf(catalog), idsOf(builtIn)]);
    await putContent(catalog);
    await putContent(disturbedBuiltInRecords(builtIn, catalog));
  });
  console.log(
    `[courseSync] Successfully stored ${catalog.courses.length} courses, ${describe(idsOf(catalog))}`,
  );
}

/** The learner's progress in a removed course stays, in case the course comes back. */
async function pruneOrphanCourses(offered: CourseRecord[]): Promise<void> {
  const kept = new Set([SPELLING_COURSE_ID, getPreviewCourseId(), ...offered.map(({ id }) => id)]);
  const stored = await appDatabase.courses.toCollection().primaryKeys();
  const orphans = stored.filter((id) => !kept.has(id));
  if (orphans.length === 0) return;
  await appDatabase.courses.bulkDelete(orphans);
  console.log(`[courseSync] Removed ${orphans.length} orphaned course(s): ${orphans.join(", ")}`);
}

/** Also in courses that stay: a module left behind would still claim the chapters it once had. */
async function pruneUnlistedRecords(listed: SubtreeIds[]): Promise<void> {
  const previewId = getPreviewCourseId();
  const previewed = previewId === null ? [] : [await collectCourseSubtree(previewId)];
  await deleteSubtree(without(await collectAllIds(), [...listed, ...previewed]));
}

function without(stored: SubtreeIds, kept: SubtreeIds[]): SubtreeIds {
  const rest = (kind: keyof SubtreeIds) => {
    const keptIds = new Set(kept.flatMap((subtree) => subtree[kind]));
    return stored[kind].filter((id) => !keptIds.has(id));
  };
  return {
    moduleIds: rest("moduleIds"),
    chapterIds: rest("chapterIds"),
    exerciseIds: rest("exerciseIds"),
  };
}

/** The built-in content outranks the server's, except for the course record itself. */
function disturbedBuiltInRecords(builtIn: CourseContent, catalog: CourseContent): CourseContent {
  const ids = new Set(Object.values(idsOf(catalog)).flat());
  const wasTouched = (record: { id: string }) => ids.has(record.id);
  const serverOffersIt = catalog.courses.some((course) => course.id === SPELLING_COURSE_ID);
  return {
    courses: serverOffersIt ? [] : builtIn.courses,
    modules: builtIn.modules.filter(wasTouched),
    chapters: builtIn.chapters.filter(wasTouched),
    exercises: builtIn.exercises.filter(wasTouched),
  };
}

/** Refreshes one course, dropping the modules, chapters and exercises that it no longer has. */
export function syncSingleCourseFromAPI(courseId: string): Promise<void> {
  return courseRefreshes.run(async () => {
    console.log(`[courseSync] Syncing single course ${courseId} (language="${catalogLanguage()}")`);
    const content = toLocalCourseRecords([await fetchCourse(courseId)]);
    await initDatabase();
    await appDatabase.changeContent(async () => {
      await pruneRemovedCourseEntities(courseId, idsOf(content));
      await putContent(content);
    });
  }, courseId);
}

async function pruneRemovedCourseEntities(courseId: string, current: SubtreeIds): Promise<void> {
  const removed = without(await collectCourseSubtree(courseId), [current]);
  if (Object.values(removed).every((ids) => ids.length === 0)) return;
  await deleteSubtree(removed);
  console.log(`[courseSync] Pruned removed entities for ${courseId}:`, describe(removed));
}

/** The public catalog for these filters; nothing is stored. */
export async function fetchCoursesForListing(filters: CourseFilters = {}): Promise<CourseRecord[]> {
  const language = filters.language ?? catalogLanguage();
  return toLocalCourseRecords(await fetchPublicCourses({ ...filters, language })).courses;
}

export async function removeCourseSubtree(courseId: string): Promise<void> {
  await appDatabase.changeContent(() => deleteCourse(courseId));
}

function idsOf({ modules, chapters, exercises }: CourseContent): SubtreeIds {
  const ids = (records: { id: string }[]) => records.map((record) => record.id);
  return { moduleIds: ids(modules), chapterIds: ids(chapters), exerciseIds: ids(exercises) };
}

function describe({ moduleIds, chapterIds, exerciseIds }: SubtreeIds): string {
  return `${moduleIds.length} modules, ${chapterIds.length} chapters, ${exerciseIds.length} exercises`;
}
