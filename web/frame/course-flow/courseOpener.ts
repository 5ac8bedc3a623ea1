import { createContext } from "react";

/** Opens "/course" once the selected course's files are ready. */
export type CourseOpener = (selection: { courseId: string; isSpellingTool: boolean }) => void;

/** Provided by the catalog's download queue, which knows when that is. */
export const CourseOpenerContext = createContext<CourseOpener | null>(null);
