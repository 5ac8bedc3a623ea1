import { beforeEach, expect, test, vi } from "vitest";
import { appDatabase } from "@/data/database/appDatabase";
import { courseBundle, stubServer, stubShell } from "@/data/testing/dataLayerFixture";
import { resolveInitialApiCatalogGate, syncCoursesFromAPIAfterLogin } from "./catalogGate";
import { setCatalogLanguageSource } from "./catalogLanguage";
import { fetchChapterWithHierarchyById } from "./courseQueries";
import { syncAllCoursesFromAPI, syncSingleCourseFromAPI } from "./courseSync";

vi.mock("@/data/built-in-course/parseLevel", () => ({ parseLevel: () => [] }));

const storedCourseIds = () => appDatabase.courses.toCollection().primaryKeys();

beforeEach(async () => {
  stubShell();
  stubServer(() => Response.json([courseBundle("en", ["a", "b"])]));
  await syncAllCoursesFromAPI();
});

test.for([
  ["a web page", () => new Response("<html></html>")],
  ["an object", () => Response.json({})],
  ["a broken bundle", () => Response.json([{ ...courseBundle("new"), exercises: [{ data: {} }] }])],
] as const)("%s in place of the catalog changes nothing", async ([, answer]) => {
  stubServer(answer);
  await expect(syncAllCoursesFromAPI()).rejects.toThrow();
  expect(await storedCourseIds()).toEqual(["en", "spellingTool"]);
});

test("a language chosen during a synchronisation is fetched, and replaces the other's courses", async () => {
  let language = "en";
  setCatalogLanguageSource(() => language);
  stubServer((url) => {
    language = "hi";
    return Response.json([
      courseBundle(
        url.endsWith("?language=hi") ? "hi" : "en",
        url.endsWith("hi") ? ["h"] : ["a", "b"],
      ),
    ]);
  });
  await syncAllCoursesFromAPI();
  expect(await storedCourseIds()).toEqual(["hi", "spellingTool"]);
  expect(await appDatabase.exercises.get("a1")).toBeUndefined();
});

test("a chapter that has moved is no longer claimed by the module that went", async () => {
  const bundle = courseBundle("en", ["a"]);
  bundle.course.moduleIds = ["new-module"];
  bundle.modules = [{ id: "new-module", title: "New", chapterIds: ["a"] }];
  stubServer(() => Response.json([bundle]));
  await syncAllCoursesFromAPI();
  expect((await fetchChapterWithHierarchyById("a")).hierarchy.module.id).toBe("new-module");
});

test("the server cannot overwrite or remove built-in records", async () => {
  const chapter = () => appDatabase.chapters.get("st-self-evaluation-chapter");
  const builtIn = await chapter();
  for (const catalog of [[courseBundle("copy", ["st-self-evaluation-chapter"])], []]) {
    stubServer(() => Response.json(catalog));
    await syncAllCoursesFromAPI();
    expect(await chapter()).toEqual(builtIn);
    expect(await appDatabase.exercises.get("exercise01-self-evaluation")).toBeDefined();
  }
});

test("refreshes of one course share a request, and drop what the course has lost", async () => {
  const bundle = courseBundle("en", ["b"]);
  const systemPreSteps = [{ targetMediaKey: "key" }];
  Object.assign(bundle.exercises[0] ?? {}, { systemPreSteps });
  const server = stubServer(() => Response.json(bundle));
  await Promise.all([syncSingleCourseFromAPI("en"), syncSingleCourseFromAPI("en")]);
  expect(server).toHaveBeenCalledOnce();
  expect(await appDatabase.exercises.bulkGet(["a1", "b1"])).toMatchObject([
    undefined,
    { data: { systemPreSteps } },
  ]);
});

test("the dashboard's gate settles only on a whole catalog", async () => {
  const window = new EventTarget();
  const dispatched = vi.spyOn(window, "dispatchEvent");
  vi.stubGlobal("window", window);
  stubServer(() => Response.json([{ ...courseBundle("new"), chapters: [] }]));
  await syncCoursesFromAPIAfterLogin();
  expect(await resolveInitialApiCatalogGate()).toBe("waiting");

  stubServer(() => Response.json([courseBundle("new")]));
  await syncCoursesFromAPIAfterLogin();
  expect(await resolveInitialApiCatalogGate()).toBe("settled");
  expect(dispatched.mock.calls.map(([event]) => event.type)).toEqual([
    "courses-sync-failed",
    "courses-synced",
  ]);
});
