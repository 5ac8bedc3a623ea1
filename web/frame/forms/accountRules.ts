const PHONE_DIGITS = 10;
const MIN_PASSWORD_LENGTH = 8;
const MIN_NAME_LENGTH = 3;

export function isValidEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text.trim());
}

/** The last ten digits: whatever stands before them is taken for a country code. */
export function phoneDigits(text: string): string {
  return text.replace(/\D/g, "").slice(-PHONE_DIGITS);
}

export function isValidPhone(text: string): boolean {
  return phoneDigits(text).length === PHONE_DIGITS;
}

export function isValidPassword(text: string): boolean {
  return text.trim().length >= MIN_PASSWORD_LENGTH;
}

export function isValidName(text: string): boolean {
  return text.trim().length >= MIN_NAME_LENGTH;
}
