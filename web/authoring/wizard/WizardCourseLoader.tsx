import { useEffect, useEffectEvent } from "react";
import { messageOf } from "@/data/errors/errorMessages";
import { fetchCourse } from "@/data/server/apiService";
import { announce } from "@/frame/announcer/announce";
import { useUser } from "@/state/user/UserProvider";
import { useCourseCreator } from "./CourseCreatorProvider";
import { toModuleFormValues } from "./modules/moduleValues";
import { WizardFrame } from "./WizardFrame";
import { toWizardCourseData, type WizardCourseData } from "./wizardCourseData";
import type { WizardStep } from "./wizardView";

/** Keeps the wizard's state in line with the route and with the course on the server. */
export function WizardCourseLoader({ routeStep }: { routeStep: WizardStep }) {
  const wizard = useCourseCreator();
  const { courseId, courseDataVersion, isEditMode, setCurrentStep, setIsLoadingCourse } = wizard;
  const sessionId = useUser().userState.context.user?.sessionId;

  useEffect(() => {
    if (isEditMode) setCurrentStep(routeStep);
  }, [isEditMode, routeStep, setCurrentStep]);

  const adopt = useEffectEvent((loaded: WizardCourseData) => {
    const modules = toModuleFormValues(loaded);
    wizard.setCourseData(loaded);
    if (modules.length > 0) wizard.setModules(modules);
    setIsLoadingCourse(false);
    announce(`Course "${loaded.course.title}" loaded${isEditMode ? " for editing" : ""}`);
  });

  const report = useEffectEvent((error: unknown) => {
    console.error("Failed to load course:", error);
    setIsLoadingCourse(false);
    announce(`Error: ${messageOf(error, "Failed to load course")}`);
  });

  useEffect(() => {
    setIsLoadingCourse(Boolean(courseId && sessionId));
    if (!courseId || !sessionId) return;
    let isCurrent = true;
    fetchCourse(courseId)
      .then(toWizardCourseData)
      .then(
        (loaded) => isCurrent && adopt(loaded),
        (error) => isCurrent && report(error),
      );
    return () => {
      isCurrent = false;
    };
  }, [courseId, sessionId, courseDataVersion, setIsLoadingCourse]);

  return <WizardFrame />;
}
