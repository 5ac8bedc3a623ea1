import type { UserRecord } from "@/data/records/user";

const ITEMS = [
  "name",
  "email",
  "gender",
  "dateOfBirth",
  "address",
  "language",
  "profilePicture",
] as const;

export type ProfileSummary = Partial<Record<(typeof ITEMS)[number] | "phone", string>>;

export function toProfileSummary({ name, email, phone, customProps }: UserRecord): ProfileSummary {
  const { gender, dateOfBirth, address, language, profilePicture } = customProps?.tovali ?? {};
  return { name, email, phone, gender, dateOfBirth, address, language, profilePicture };
}

/** A phone number stands in for a missing e-mail address. */
export function profileCompletionPercent(summary: ProfileSummary): number {
  const items = { ...summary, email: summary.email || summary.phone };
  return Math.round((ITEMS.filter((item) => items[item]).length / ITEMS.length) * 100);
}
