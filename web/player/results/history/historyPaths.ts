export const HISTORY_PATH = "/attempt-history";

export const courseHistoryPath = (courseId: string) =>
  `${HISTORY_PATH}/${encodeURIComponent(courseId)}`;

export const attemptResultPath = (attemptId: string) =>
  `${HISTORY_PATH}/result/${encodeURIComponent(attemptId)}`;
