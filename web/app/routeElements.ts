import type { ComponentType } from "react";
import { LoginPage } from "@/account/sign-in/LoginPage";
import { afterSignIn, onDemand } from "./onDemand";
import type { RouteName } from "./routeTable";

const ProfilePage = onDemand(() => import("@/account/profile/ProfilePage"), "ProfilePage");
const EditProfilePage = onDemand(
  () => import("@/account/profile/editor/EditProfilePage"),
  "EditProfilePage",
);
const HelpAndSupportPage = onDemand(
  () => import("@/help/HelpAndSupportPage"),
  "HelpAndSupportPage",
);
const CourseWizardPage = onDemand(
  () => import("@/authoring/wizard/CourseWizardPage"),
  "CourseWizardPage",
);

export const routeElements: Partial<Record<RouteName, ComponentType>> = {
  // Account
  login: LoginPage,
  loginViaOtp: onDemand(() => import("@/account/sign-in/LoginViaOtpPage"), "LoginViaOtpPage"),
  verifyAccount: onDemand(
    () => import("@/account/verification/VerifyAccountPage"),
    "VerifyAccountPage",
  ),
  emailVerification: onDemand(
    () => import("@/account/verification/VerifyEmailPage"),
    "VerifyEmailPage",
  ),
  emailVerificationPending: onDemand(
    () => import("@/account/verification/EmailVerificationPendingPage"),
    "EmailVerificationPendingPage",
  ),
  register: onDemand(() => import("@/account/registration/RegisterPage"), "RegisterPage"),
  forgotPassword: onDemand(
    () => import("@/account/password-reset/ForgotPasswordPage"),
    "ForgotPasswordPage",
  ),
  deleteAccount: onDemand(
    () => import("@/account/deletion/DeleteAccountInfoPage"),
    "DeleteAccountInfoPage",
  ),
  profile: ProfilePage,
  editProfile: EditProfilePage,
  courseCreatorProfileSettings: ProfilePage,
  courseCreatorEditProfile: EditProfilePage,
  // Catalog
  dashboard: afterSignIn(() => import("@/catalog/dashboard/DashboardPage"), "DashboardPage"),
  course: afterSignIn(() => import("@/catalog/course/CourseScreen"), "CourseScreen"),
  module: afterSignIn(() => import("@/catalog/module/ModulePage"), "ModulePage"),
  chapter: afterSignIn(() => import("@/catalog/chapter/ChapterPage"), "ChapterPage"),
  // Exercises
  exercise: afterSignIn(() => import("@/player/page/ExercisePage"), "ExercisePage"),
  // Results
  score: afterSignIn(() => import("@/player/results/score/ScorePage"), "ScorePage"),
  attemptHistory: afterSignIn(
    () => import("@/player/results/history/AttemptHistoryPage"),
    "AttemptHistoryPage",
  ),
  courseAttemptHistory: afterSignIn(
    () => import("@/player/results/history/CourseAttemptHistoryPage"),
    "CourseAttemptHistoryPage",
  ),
  historicalAttemptResult: afterSignIn(
    () => import("@/player/results/history/AttemptResultPage"),
    "AttemptResultPage",
  ),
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
  courseCreatorEditCourseOverview: onDemand(
    () => import("@/authoring/course/overview/CourseOverviewPage"),
    "CourseOverviewPage",
  ),
  courseCreatorEditChapter: onDemand(
    () => import("@/authoring/course/chapter/ChapterEditorPage"),
    "ChapterEditorPage",
  ),
  courseCreatorEditExercise: onDemand(
    () => import("@/authoring/course/exercise/ExerciseEditorPage"),
    "ExerciseEditorPage",
  ),
  courseCreatorUnavailable: onDemand(
    () => import("@/authoring/CreatorUnavailablePage"),
    "CreatorUnavailablePage",
  ),
  // Help
  helpAndSupport: HelpAndSupportPage,
  courseCreatorHelpAndSupport: HelpAndSupportPage,
};
