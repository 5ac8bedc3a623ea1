import type { ComponentType } from "react";
import { ChapterPage } from "@/catalog/chapter/ChapterPage";
import { CourseScreen } from "@/catalog/course/CourseScreen";
import { DashboardPage } from "@/catalog/dashboard/DashboardPage";
import { ModulePage } from "@/catalog/module/ModulePage";
import { ExercisePage } from "@/player/page/ExercisePage";
import { AttemptHistoryPage } from "@/player/results/history/AttemptHistoryPage";
import { AttemptResultPage } from "@/player/results/history/AttemptResultPage";
import { CourseAttemptHistoryPage } from "@/player/results/history/CourseAttemptHistoryPage";
import { ScorePage } from "@/player/results/score/ScorePage";
import { onDemand } from "./onDemand";
import type { RouteName } from "./routeTable";

const CourseWizardPage = onDemand(
  () => import("@/authoring/wizard/CourseWizardPage"),
  "CourseWizardPage",
);

export const routeScreens: Partial<Record<RouteName, ComponentType>> = {
  // Account
  // Catalog
  dashboard: DashboardPage,
  course: CourseScreen,
  module: ModulePage,
  chapter: ChapterPage,
  // Exercises
  exercise: ExercisePage,
  // Results
  score: ScorePage,
  attemptHistory: AttemptHistoryPage,
  courseAttemptHistory: CourseAttemptHistoryPage,
  historicalAttemptResult: AttemptResultPage,
  // Authoring
  courseCreator: onDemand(
    () => import("@/authoring/dashboard/CreatorDashboardPage"),
    "CreatorDashboardPage",
  ),
  courseCreatorCourseManagement: onDemand(
    () => import("@/authoring/dashboard/CourseManagementPage"),
    "CourseManagementPage",
  ),
  courseCreatorCreateCourse: CourseWizardPage,
  courseCreatorEditCourse: CourseWizardPage,
  courseCreatorUnavailable: onDemand(
    () => import("@/authoring/CreatorUnavailablePage"),
    "CreatorUnavailablePage",
  ),
  // Help
};
