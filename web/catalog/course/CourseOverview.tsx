import { lazy, Suspense } from "react";
import { CourseHierarchyPanel } from "@/catalog/structure/CourseHierarchyPanel";
import { HierarchyFocusRequests } from "@/catalog/structure/HierarchyFocusRequests";
import type { CourseRecord } from "@/data/records/course";
import { enrolledCourseIds } from "@/data/users/productProps";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { courseProgressSummary } from "@/state/course/structure/courseProgress";
import { courseContentCounts } from "@/state/course/structure/structureNodes";
import { visibleCourseModuleIds } from "@/state/course/templateCourse";
import { useUser } from "@/state/user/UserProvider";
import { ContinueLearningButton } from "./ContinueLearningButton";
import { CourseHeaderCard } from "./CourseHeaderCard";

const CourseHierarchyView = lazy(async () => ({
  default: (await import("@/catalog/hierarchy/CourseHierarchyView")).CourseHierarchyView,
}));

/** The page of an ordinary course: its facts and all its chapters, beside the structure tree. */
export function CourseOverview({ course }: { course: CourseRecord }) {
  const hierarchy = useCourseState().courseState.context.courseFullHierarchy;
  const { user, progress } = useUser().userState.context;
  const summary = courseProgressSummary(
    [course],
    progress?.actions ?? [],
    enrolledCourseIds(user),
    new Map([[course.id, hierarchy ?? []]]),
  ).get(course.id);

  return (
    <HierarchyFocusRequests>
      <CourseHierarchyPanel course={course}>
        <CourseHeaderCard
          bannerUrl={course.thumbnailUrl}
          creator={course.createdByName?.trim()}
          meta={{
            modules: visibleCourseModuleIds(course).length,
            ...courseContentCounts(hierarchy),
            certification: course.custom?.certification,
            level: course.custom?.difficultyLevel || "Beginner",
          }}
          description={course.description}
          progress={summary?.percentage}
          titleEndContent={
            <ContinueLearningButton
              courseId={course.id}
              isCourseCompleted={summary?.isCompleted ?? false}
            />
          }
        />
        <Suspense fallback={<LoadingIndicator />}>
          <CourseHierarchyView />
        </Suspense>
      </CourseHierarchyPanel>
    </HierarchyFocusRequests>
  );
}
