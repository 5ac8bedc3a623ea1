import type { NewProgressAction, UserProgress } from "@/data/records/progress";
import type { CourseCustomData, UserRecord } from "@/data/records/user";

export type LoginMethod = "email" | "phone";

export interface Credentials {
  emailOrPhone: string;
  password: string;
  loginMethod: LoginMethod;
}

/** A change to the learner's data. They are stored strictly one at a time, in the order sent. */
export type UserWrite =
  | { type: "ADD_USER_ACTION"; action: NewProgressAction }
  | { type: "ADD_CUSTOM_DATA"; courseId: string; data: CourseCustomData };

export type UserEvent =
  | UserWrite
  | { type: "LOGIN"; data: Credentials }
  | { type: "AUTHENTICATE_USER" }
  | { type: "LOGOUT" }
  | { type: "SESSION_EXPIRED" }
  | { type: "UPDATE_USER"; user: UserRecord }
  | { type: "SET_PROGRESS"; progress: UserProgress }
  | { type: "ENROLL_IN_COURSE"; id: string };

/** Emitted once for every action sent, with the sender's own object, after its score is counted. */
export type ActionOutcome =
  | { type: "ACTION_STORED"; action: NewProgressAction }
  | { type: "ACTION_FAILED"; action: NewProgressAction; error: string };

export interface UserContext {
  user: UserRecord | null;
  /** The message of the last failure. */
  error: string | null;
  progress: UserProgress | null;
  /** How the user signed in with a password, which decides the contact that must be verified. */
  loginMethod: LoginMethod | null;
  currentWrite: UserWrite | null;
  pendingUserActions: UserWrite[];
}
