/** Numbers for the log; nothing in the interface shows one. */
export const ErrorCode = {
  "70001": "USER_ID_REQUIRED",
  "70002": "USER_NOT_FOUND",
  "70003": "LOGIN_FAILED",
  "70004": "NO_USER_IN_DB",
  "70005": "USER_PROGRESS_NOT_FOUND",
  "70006": "PLEASE_LOG_IN",
  "70007": "USE_USER_WITHOUT_PROVIDER",
  "70008": "USE_EXERCISE_STATE_WITHOUT_PROVIDER",
  "70009": "USE_COURSE_STATE_WITHOUT_PROVIDER",
  "70010": "INVALID_EXERCISE_DATA",
  "70011": "MODULE_NOT_FOUND",
  "70012": "MODULE_NOT_FOUND_FOR_CHAPTER",
  "70013": "CHAPTER_NOT_FOUND",
  "70014": "MODULE_HAS_CHAPTER_AND_SUBMODULE",
  "70015": "GENERIC_ERROR",
  "70016": "PROVIDER_INITIALIZATION_FAILED",
  "70017": "MACHINE_SUBSCRIPTION_FAILED",
  "70018": "MACHINE_NOT_AVAILABLE",
  "70019": "CONTEXT_SUBSCRIPTION_ERROR",
  "70020": "PROVIDER_CLEANUP_ERROR",
  "70021": "STATE_MACHINE_ERROR",
  "70022": "INVALID_STATE_TRANSITION",
  "70023": "CONTEXT_UPDATE_FAILED",
  "70024": "ACTOR_REF_ERROR",
  "70025": "SUBSCRIPTION_ERROR",
  "70026": "NO_PERMISSION",
  "70027": "NO_ORG_ACCESS",
  "70028": "NO_PROJECT_ACCESS",
} as const;

export type ErrorCodeKey = keyof typeof ErrorCode;

export interface ErrorLookup {
  code: ErrorCodeKey;
  /** The code's name, not a text of `ErrorMessages`. */
  message: (typeof ErrorCode)[ErrorCodeKey];
}

const isErrorCode = (code: string): code is ErrorCodeKey => Object.hasOwn(ErrorCode, code);

export function lookupErrorCode(code?: string | number): ErrorLookup {
  const text = String(code);
  const known = isErrorCode(text) ? text : "70015";
  return { code: known, message: ErrorCode[known] };
}
