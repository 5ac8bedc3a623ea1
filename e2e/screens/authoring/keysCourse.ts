import { type CourseFixture, shortAnswer } from "../../support/courseFixture.ts";

export const COURSE_PATH = "/course-creator/edit-course/keys";

const workbook = { workspaceGroupId: "ws-home", workspaceRootExerciseId: "open" };
const action = { kind: "actionBased", score: "2", ...workbook } as const;

const link = (id: string, type: string, url: string) => ({ id, type, source: "weblink", url });

/** A course with a module of each structure, and a first chapter that holds every kind of thing. */
export const keysCourse: CourseFixture = {
  id: "keys",
  courseName: "Keys",
  courseOverview: "Every key, and where it lies.",
  screenReader: "NVDA",
  modules: [
    { id: "letters", name: "Letters", duration: "1 hour", goal: "Type words", badge: "LEVEL_2" },
    {
      id: "signs",
      name: "Signs",
      subModules: [
        { id: "dots", name: "Dots", learningObjectives: "End a sentence" },
        { id: "dashes", name: "Dashes" },
      ],
    },
    { id: "digits", name: "Digits" },
  ],
  chapters: [
    {
      id: "home",
      name: "Home row",
      subModuleId: "letters",
      duration: "90",
      goal: "Find the home row",
      prerequisites: "A keyboard",
      materials: [
        {
          title: "Bumps",
          notes: "F has one.\nSo has J.",
          attachments: [
            link("chart", "pdf", "https://example.test/chart.pdf"),
            link("trap", "document", "javascript:alert(1)"),
          ],
        },
      ],
      exercises: [
        shortAnswer("bump", "Which key has a bump?", "F"),
        {
          ...action,
          id: "open",
          question: "Start the list.",
          steps: [{ type: "typing", text: "fj" }, { type: "press_key", key: "Enter" }, "save_file"],
          systemPreSteps: [
            {
              action: { fn: "downloadFile", fnArgs: ["list.txt"] },
              environmentMediaKey: "keys/list.txt",
            },
          ],
        },
        {
          ...action,
          id: "more",
          question: "Add to the list.",
          steps: [{ type: "typing", text: "dk" }],
        },
        {
          id: "icons",
          kind: "dynamicAnswer",
          question: "How many icons are there?",
          score: "1",
          answerSource: {
            kind: "probe",
            probeType: "DESKTOP_ITEM_COUNT",
            config: { includeHidden: true },
            platform: "windows",
          },
          compare: { mode: "number", tolerance: 0 },
          inputKind: "number",
        },
      ],
    },
    { id: "top", name: "Top row", subModuleId: "letters", duration: "2 hours" },
    { id: "stop", name: "Full stop", subModuleId: "dots" },
  ],
  media: { "keys/list.txt": "" },
};
