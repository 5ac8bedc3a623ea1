import type { PayloadCourse } from "@/data/records/coursePayload";

export function creatorNameOf({ createdByName, createdBy }: PayloadCourse): string | undefined {
  return createdByName || (createdBy == null ? undefined : `User ${createdBy}`);
}
