import { expect, it } from "vitest";
import { blankModule } from "@/authoring/wizard/modules/moduleValues";
import { toWizardChapter } from "@/authoring/wizard/wizardCourseData";
import { toChapterFormValue } from "./chapterValues";

it("loads all that a save would overwrite from a chapter that was stored in an older form", () => {
  const [other, holder] = [blankModule(), blankModule()];
  const chapter = toWizardChapter({
    id: "c",
    title: "Keys",
    exerciseIds: [],
    custom: { goal: "Type", prerequisites: ["A keyboard", "A chair"], reviewAndReflect: ["Rest"] },
    content: { texts: [{ content: "Notes", attachments: [{ id: "a", type: "video", url: "u" }] }] },
  });
  const records = [{ id: holder.id, title: "Holder", data: {}, chapterIds: ["c"] }];
  expect(toChapterFormValue(chapter, [other, holder], records)).toMatchObject({
    subModuleId: holder.id,
    goal: "Type",
    prerequisites: "A keyboard\nA chair",
    materials: [{ title: "Material 1", notes: "Notes", attachments: [{ source: "weblink" }] }],
    summaries: [{ description: "Rest" }],
  });
});
