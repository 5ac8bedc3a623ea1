import { expect, type Page } from "@playwright/test";
import type { AppDriver } from "../appDriver.ts";

export function courseCard(page: Page, title: string) {
  const heading = page.getByRole("heading", { name: title, exact: true });
  return page.getByRole("listitem").filter({ has: heading });
}

export function coursePageHeading(page: Page, title: string) {
  return page.getByRole("heading", { name: `Course page. ${title}` });
}

/** The main button of a chapter's row on the course page. */
export function chapterButton(page: Page, title: string) {
  const row = page.locator('[data-structure-kind="chapter"]', { hasText: `${title} (Chapter` });
  return row.getByRole("button");
}

/** From the dashboard, until the course page has placed the focus. */
export async function openCourse(page: Page, app: AppDriver, title: string): Promise<void> {
  await app.activate(courseCard(page, title).getByRole("button"));
  await expect(coursePageHeading(page, title)).toBeFocused();
}

/** From the course page, until the chapter's overview has the focus. */
export async function openChapter(page: Page, app: AppDriver, title: string): Promise<void> {
  await app.activate(chapterButton(page, title));
  await expect(page.getByRole("heading", { name: "Chapter Overview" })).toBeFocused();
}
