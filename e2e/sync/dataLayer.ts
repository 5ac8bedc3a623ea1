// The entry of the bundle that a simulated device runs: the page's data layer without its screens.

export { createActor } from "xstate";
export { saveAttemptHistory } from "@/data/attempts/attemptHistory";
export { fetchCourses } from "@/data/courses/courseQueries";
export { syncAllCoursesFromAPI } from "@/data/courses/courseSync";
export { appDatabase } from "@/data/database/appDatabase";
export { initDatabase } from "@/data/database/initDatabase";
export * as drafts from "@/data/drafts/chapterExerciseDraft";
export { getProgressActions } from "@/data/progress/progressQueries";
export { getProgressStats } from "@/data/progress/progressStats";
export { getLearnSessionFromServer } from "@/data/server/apiService";
export * as media from "@/data/server/mediaApi";
export { setSessionExpiredHandler } from "@/data/server/sessionExpiry";
export * as codes from "@/data/session/oneTimeCodes";
export * as passwords from "@/data/session/passwords";
export { verifyLoginOtp } from "@/data/session/signIn";
export { syncProgressDownstream } from "@/data/sync/progressPull";
export { stopSyncing } from "@/data/sync/schedule";
export { isUploading, uploadPendingProgressNow } from "@/data/sync/uploads";
export { editUser } from "@/data/users/userRows";
export { UserStateMachine } from "@/state/user/userMachine";
export { whenUserIdle } from "@/state/user/whenUserIdle";
