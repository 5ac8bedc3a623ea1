import type { ProfileSummary } from "@/account/profile/profileCompletion";
import type { UserRecord } from "@/data/records/user";
import { withProductProps } from "@/data/users/productProps";
import { phoneDigits } from "@/frame/forms/accountRules";

export interface EditProfileForm {
  name: string;
  email: string;
  phone: string;
  /** A key of `GENDERS`, or empty. */
  gender: string;
  date: string;
  month: string;
  year: string;
  city: string;
  state: string;
  country: string;
  /** The language's own name. */
  language: string;
}

/** The stored texts, which are English whatever the interface language is. */
export const GENDERS = [
  { key: "male", stored: "Male", pattern: /^male$/i },
  { key: "female", stored: "Female", pattern: /^female$/i },
  { key: "other", stored: "Other", pattern: /^other$/i },
  {
    key: "preferNot",
    stored: "Prefer not to say",
    pattern: /^(prefer not to say|prefer-not-to-say|prefernot)$/i,
  },
] as const;

const NEWEST_YEAR = 2024;

const twoDigits = (value: number) => String(value).padStart(2, "0");

export const DAYS = Array.from({ length: 31 }, (_, index) => twoDigits(index + 1));
export const MONTHS = DAYS.slice(0, 12);
export const YEARS = Array.from({ length: 100 }, (_, index) => String(NEWEST_YEAR - index));

function dateParts(timestamp: string | undefined) {
  const day = new Date(timestamp ?? "");
  if (Number.isNaN(day.getTime())) return { date: "", month: "", year: "" };
  return {
    date: twoDigits(day.getDate()),
    month: twoDigits(day.getMonth() + 1),
    year: String(day.getFullYear()),
  };
}

export function formOf(user: UserRecord): EditProfileForm {
  const stored = user.customProps?.tovali ?? {};
  return {
    name: user.name ?? "",
    email: user.email ?? "",
    phone: user.phone?.slice(-10) ?? "",
    gender: GENDERS.find(({ pattern }) => pattern.test(stored.gender?.trim() ?? ""))?.key ?? "",
    ...dateParts(stored.dateOfBirth),
    city: stored.city ?? "",
    state: stored.state ?? "",
    country: stored.country ?? "",
    language: stored.language ?? "",
  };
}

const hasWholeDate = ({ date, month, year }: EditProfileForm) => Boolean(date && month && year);

/** Local midnight of the chosen day, if one is chosen and its month has it. */
function dateOfBirthOf(form: EditProfileForm): string | undefined {
  if (!hasWholeDate(form)) return undefined;
  const day = new Date(Number(form.year), Number(form.month) - 1, Number(form.date));
  return day.getDate() === Number(form.date) ? day.toISOString() : undefined;
}

export function hasImpossibleDate(form: EditProfileForm): boolean {
  return hasWholeDate(form) && !dateOfBirthOf(form);
}

function addressOf({ city, state, country }: EditProfileForm): string {
  return [city, state, country].filter(Boolean).join(", ");
}

export function formToProfileSummary(form: EditProfileForm, picture?: string): ProfileSummary {
  const { name, email, phone, gender, language } = form;
  return {
    name,
    email,
    phone,
    gender,
    language,
    dateOfBirth: hasWholeDate(form) ? `${form.year}-${form.month}-${form.date}` : undefined,
    address: addressOf(form),
    profilePicture: picture,
  };
}

/** The user with the form's values. Whatever the form leaves empty stays as it is stored. */
export function withFormValues(user: UserRecord, form: EditProfileForm): UserRecord {
  const stored = user.customProps?.tovali ?? {};
  const edited = withProductProps(user, {
    gender: GENDERS.find(({ key }) => key === form.gender)?.stored ?? stored.gender,
    dateOfBirth: dateOfBirthOf(form) ?? stored.dateOfBirth,
    city: form.city || stored.city,
    state: form.state || stored.state,
    country: form.country || stored.country,
    language: form.language || stored.language,
    address: addressOf(form) || stored.address,
  });
  return {
    ...edited,
    name: form.name || user.name,
    email: form.email.trim() || user.email,
    phone: phoneDigits(form.phone || user.phone || ""),
  };
}
