import { render, screen } from "@testing-library/react";
import { expect, it } from "vitest";
import { AttachmentCard } from "./AttachmentCard";

it.each([
  ["https://files.test/keys.pdf", "application/pdf", "View"],
  ["http://files.test/keys.xlsx", "xlsx", "Download"],
])("offers %s as a link to %s", (url, type, label) => {
  render(<AttachmentCard file={{ name: "keys", type, url }} />);
  expect(screen.getByRole("link", { name: label })).toHaveProperty("href", url);
});

it.each([
  "javascript:alert(1)",
  "file:///C:/Windows/system32/cmd.exe",
  "courses/abc/keys.pdf",
  undefined,
])("offers no link to the address %s", (url) => {
  render(<AttachmentCard file={{ name: "keys", type: "application/pdf", url }} />);
  expect(screen.queryByRole("link")).toBeNull();
  expect(screen.getByRole("button", { name: "Download" })).toHaveProperty("disabled", true);
});
