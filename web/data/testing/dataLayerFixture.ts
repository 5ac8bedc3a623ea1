import { vi } from "vitest";
import type { Host } from "@/bridge/host";
import { appDatabase } from "@/data/database/appDatabase";
import { forgetActions } from "@/data/progress/actionCache";
import type { CoursePayload } from "@/data/records/coursePayload";
import { deactivateUsers } from "@/data/users/userRows";

export async function emptyDatabase(): Promise<void> {
  await appDatabase.transaction("rw", appDatabase.tables, async () => {
    await Promise.all(appDatabase.tables.map((table) => table.clear()));
    forgetActions();
  });
  await deactivateUsers();
}

/** A desktop shell that keeps the token and finds every file; returns the commands it receives. */
export function stubShell(token: string | null = null) {
  let stored = token;
  const invoke = vi.fn(async (command: string, args: { value?: string }) => {
    if (command === "plugin:store|set") stored = args.value ?? null;
    if (command === "plugin:store|delete") stored = null;
    return command === "plugin:fs|exists" || stored;
  });
  const host: Partial<Host> = { platform: "windows", invoke };
  vi.stubGlobal("__TOVALI_HOST__", host);
  return invoke;
}

export function stubServer(
  answer: (url: string, request: RequestInit) => Response | Promise<Response>,
) {
  const fetch = vi.fn(async (url: string, request: RequestInit) => answer(url, request));
  vi.stubGlobal("fetch", fetch);
  return fetch;
}

/** A course with one module; each chapter "x" holds the exercises "x1" and "x2", worth 10 each. */
export function courseBundle(id: string, chapterIds = [`${id}-a`]): CoursePayload {
  const chapters = chapterIds.map((chapterId) => ({
    id: chapterId,
    title: chapterId,
    exerciseIds: [`${chapterId}1`, `${chapterId}2`],
  }));
  return {
    course: { id, title: id, moduleIds: [`${id}-module`] },
    modules: [{ id: `${id}-module`, title: "Module", chapterIds }],
    chapters,
    exercises: chapters
      .flatMap((chapter) => chapter.exerciseIds)
      .map((exerciseId) => ({
        id: exerciseId,
        question: "?",
        data: { score: 10, template: "text-answer", templateData: {} },
      })),
  };
}
