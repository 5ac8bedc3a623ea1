import { expect, test } from "vitest";
import { formOf, hasImpossibleDate, withFormValues } from "./profileForm";

const stored = {
  role: "course_creator",
  course: { level: 2 },
  gender: "महिला",
  dateOfBirth: new Date(1990, 0, 1).toISOString(),
  city: "Pune",
  address: "Pune",
};
const user = { id: 1, name: "Asha", phone: "+919876543210", customProps: { tovali: stored } };

test("what the form leaves empty, or does not know, stays as it is stored", () => {
  const form = { ...formOf(user), name: "", city: "", month: "", email: " a@example.org " };
  expect(form.gender).toBe("");
  expect(withFormValues(user, form)).toEqual({
    ...user,
    email: "a@example.org",
    phone: "9876543210",
  });
});

test.each([
  { date: "29", month: "02", year: "2000", exists: true },
  { date: "29", month: "02", year: "2001", exists: false },
  { date: "31", month: "04", year: "2000", exists: false },
])("$year-$month-$date replaces the date of birth only if it exists", ({ exists, ...day }) => {
  const form = { ...formOf(user), ...day };
  expect(hasImpossibleDate(form)).toBe(!exists);
  expect(formOf(withFormValues(user, form))).toEqual(exists ? form : formOf(user));
});
