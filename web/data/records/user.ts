import type { SyncStatus } from "./syncStatus";

/** The server chooses the form; it is only ever compared and passed on. */
export type UserId = string | number;

export const USER_ROLES = [
  "learner",
  "course_creator",
  "course_reviewer",
  "content_admin",
] as const;

export type UserRole = (typeof USER_ROLES)[number];

export interface PolicyConsent {
  accepted: true;
  acceptedAt: string;
  version: string;
  source: string;
  policyUrl: string;
}

/** What a course keeps for a learner. The keys belong to the screens that write them. */
export type CourseCustomData = Record<string, unknown>;

/** Besides these, each course's `CourseCustomData` stands under its id: see `courseCustomData`. */
export interface ProductProps {
  role?: string;
  enrolledCourses?: string[];
  gender?: string;
  dateOfBirth?: string;
  address?: string;
  city?: string;
  state?: string;
  country?: string;
  language?: string;
  profilePicture?: string;
  policyConsent?: PolicyConsent;
  [courseId: string]: unknown;
}

export interface UserRecord {
  id: UserId;
  name?: string;
  email?: string;
  phone?: string;
  emailVerified?: boolean;
  phoneVerified?: boolean;
  updated_at?: string;
  customProps?: { tovali?: ProductProps; [product: string]: unknown };
  /** The server session that the record belongs to. */
  sessionId?: string;
  /** 1 on at most one stored user; a number because booleans cannot be indexed. */
  isSessionActive?: 0 | 1;
  syncStatus?: SyncStatus;
}
