import type { ChapterRecord, ModuleRecord } from "@/data/records/course";
import type { CourseContext } from "@/state/course/courseContext";
import { visibleCourseModuleIds } from "@/state/course/templateCourse";

// Until a level has loaded, the machine still lists the children of the one before it.

export function modulesOfLevel(context: CourseContext): ModuleRecord[] {
  const { currentModule, currentCourse, currentChildren } = context;
  const ids = currentModule ? currentModule.submoduleIds : visibleCourseModuleIds(currentCourse);
  return currentChildren.filter((child): child is ModuleRecord => Boolean(ids?.includes(child.id)));
}

export function chaptersOfLevel({
  currentModule,
  currentChildren,
}: CourseContext): ChapterRecord[] {
  const chapters = currentChildren.filter((child) => "exerciseIds" in child);
  return (currentModule?.chapterIds ?? []).flatMap(
    (id) => chapters.find((chapter) => chapter.id === id) ?? [],
  );
}
