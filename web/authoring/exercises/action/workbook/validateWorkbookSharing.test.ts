import { expect, test } from "vitest";
import { fileEntry } from "@/authoring/exercises/action/files/exerciseFiles";
import { ownWorkbookIssues, validateWorkbookSharing } from "./validateWorkbookSharing";

const member = (id: string, fileName = "") => ({
  id,
  workspaceGroupId: "g",
  workspaceRootExerciseId: " a ",
  systemPreSteps: [fileEntry("downloadFile", fileName)],
});

test.each([
  ["a sound sequence", [member("a", "x.xlsx"), member("b")], []],
  ["half a link", [{ ...member("a"), workspaceGroupId: " " }], ["a: .*fully configured"]],
  ["a lost starter", [member("b")], ["b: .*no longer exists", "b: .*has no starter"]],
  ["an unnamed file", [member("a")], ["a: .*has no starter", "a: .*must include"]],
  [
    "two files",
    [member("a", "x.xlsx"), member("b", "y.xlsx")],
    ["a: .*more than one", "b: .*more than one", "b: .*must not include"],
  ],
  ["a late starter", [member("b"), member("a", "x.xlsx")], ["b: .*appears before"]],
])("the issues of %s", (_, questions, expected) => {
  const { issues } = validateWorkbookSharing(questions);
  expect(issues.map(({ exerciseId, message }) => `${exerciseId}: ${message}`)).toEqual(
    expected.map((pattern) => expect.stringMatching(pattern)),
  );
});

test("a continuing question on its own is judged by its own file only", () => {
  expect(ownWorkbookIssues(member("b"))).toEqual([]);
  expect(ownWorkbookIssues(member("b", "y.xlsx"))).toHaveLength(1);
});
