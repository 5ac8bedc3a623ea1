import { expect, test } from "vitest";
import { buildSearchIndex, searchCourses } from "./searchCourses";

test("finds titles whatever their case and width, in the listed courses only", () => {
  const chapters = [{ id: "c", title: "Sheet names", studyMaterial: 0, videos: 0, questions: 0 }];
  const roots = [
    { id: "m", title: "Tables", subModules: [{ id: "s", title: "Sheets", chapters }] },
  ];
  const listed = { id: "listed", title: "Spreadsheets", moduleIds: [] };
  const indexes = new Map(
    [listed, { ...listed, id: "filtered out" }].map((course) => [
      course.id,
      buildSearchIndex(course, roots),
    ]),
  );
  expect(searchCourses([listed], " ＳＨＥＥＴ ", indexes)).toMatchObject({
    courses: [listed],
    modules: [],
    subModules: [{ id: "s" }],
    chapters: [{ id: "c", moduleTitle: "Tables", courseId: "listed" }],
  });
});
