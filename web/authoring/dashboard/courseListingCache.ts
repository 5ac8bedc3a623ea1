import type { CourseFilters } from "@/data/records/coursePayload";
import type { UserId } from "@/data/records/user";
import type { CourseListingRow } from "./courseListingRows";

const FRESH_MS = 120_000;

const entries = new Map<string, { rows: CourseListingRow[]; storedAt: number }>();

const keyOf = (userId: UserId | undefined, filters: CourseFilters) =>
  `${userId}:${JSON.stringify(filters)}`;

/** The rows last loaded for a user and a choice of filters, for two minutes. */
export const courseListingCache = {
  read(userId: UserId | undefined, filters: CourseFilters) {
    const key = keyOf(userId, filters);
    const entry = entries.get(key);
    if (entry && Date.now() - entry.storedAt <= FRESH_MS) return entry.rows;
    entries.delete(key);
    return undefined;
  },
  store(userId: UserId | undefined, filters: CourseFilters, rows: CourseListingRow[]) {
    entries.set(keyOf(userId, filters), { rows, storedAt: Date.now() });
  },
  clear: () => entries.clear(),
};
