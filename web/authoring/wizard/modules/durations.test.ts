import { expect, it } from "vitest";
import { toDurationFieldValue, toDurationPayload } from "./durations";

it.each([
  ["1", "1 minute"],
  ["60", "1 hour"],
  ["61", "1 hour 1 minute"],
  ["150", "2 hours 30 minutes"],
  ["", "0 minutes"],
])("stores %j as %j and reads it back", (field, stored) => {
  expect(toDurationPayload(field)).toBe(stored);
  expect(toDurationFieldValue(stored)).toBe(field);
});

it.each([
  ["2 hrs 15 mins", "135"],
  ["1.5 hours", "90"],
  [" 90 ", "90"],
  [45.9, "45"],
  ["2h", ""],
  [undefined, ""],
])("reads the stored duration %j as %j", (stored, field) => {
  expect(toDurationFieldValue(stored)).toBe(field);
});
