import { useLayoutEffect } from "react";
import { PageLayout } from "@/frame/layout/PageLayout";
import { useRenderTemplate } from "@/frame/templates/templateRegistry";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { isTemplateCourse } from "@/state/course/templateCourse";
import { useExerciseSession } from "@/state/session/useExerciseSession";
import { TemplateCourseTopBar } from "./topBars";

/** An exercise that runs without a session: its template draws and drives all of it. */
export function TemplateExerciseScreen({ title }: { title: string }) {
  const { currentCourse, currentExercise: exercise } = useCourseState().courseState.context;
  const { sessionService } = useExerciseSession();
  const renderExerciseTemplate = useRenderTemplate();

  // The mode of a leftover session would be taken for this exercise's.
  useLayoutEffect(() => sessionService.send({ type: "RESET_SESSION" }), [sessionService]);

  return (
    <PageLayout
      title={title}
      topbar={<TemplateCourseTopBar />}
      showBottomActionsPanel={isTemplateCourse(currentCourse)}
    >
      {exercise && renderExerciseTemplate(exercise.data.template, exercise)}
    </PageLayout>
  );
}
