import { isValidEmail, isValidPhone } from "@/frame/forms/accountRules";
import type { LoginMethod } from "@/state/user/userContext";

/** Whether an account is named by its e-mail address or by its phone number. */
export type ContactMethod = LoginMethod;

export function methodOf(contact: string): ContactMethod {
  return contact.includes("@") ? "email" : "phone";
}

/** What is wrong with a contact, as the name that each catalog has for it. */
export function contactProblem(contact: string, method: ContactMethod) {
  if (method === "email") return isValidEmail(contact) ? undefined : "invalidEmail";
  return isValidPhone(contact) ? undefined : "invalidPhone";
}

/** Enough of a contact to tell its owner where a code went. */
export function maskContact(contact: string, method: ContactMethod): string {
  if (method === "phone") {
    const digits = contact.replace(/\D/g, "");
    return digits.length < 10 ? contact : `+91 ******${digits.slice(-4)}`;
  }
  const [name = "", domain] = contact.split("@");
  if (!domain) return contact;
  return `${name.slice(0, 2).padEnd(Math.min(name.length, 5), "*")}@${domain}`;
}
