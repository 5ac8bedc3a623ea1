export interface ReviewCommentThread {
  id: string;
  /** Outermost first. */
  breadcrumb: string[];
  title: string;
  text: string;
  sender: string;
  time: string;
  resolved: boolean;
}

const FIRST_MODULE = ["Modules", "Module 1"];
const FIRST_SUB_MODULE = [...FIRST_MODULE, "Sub Module 1A"];
const FIRST_CHAPTER = [...FIRST_SUB_MODULE, "Chapter 1"];
const LATER_CHAPTER = ["Modules", "Module 2", "Sub Module 1", "Chapter 4"];

/** Comments are not stored anywhere: the panel shows these for every course. */
export const sampleReviewComments: ReviewCommentThread[] = [
  { breadcrumb: FIRST_MODULE, title: "Introduction & Setup", resolved: false },
  { breadcrumb: FIRST_SUB_MODULE, title: "Introduction & Setup", resolved: false },
  { breadcrumb: FIRST_CHAPTER, title: "Chapter Overview", resolved: true },
  { breadcrumb: [...FIRST_CHAPTER, "Exercise"], title: "Question 2", resolved: false },
  { breadcrumb: [...LATER_CHAPTER, "Exercise"], title: "Question 5", resolved: true },
].map((thread, index) => ({
  ...thread,
  id: String(index + 1),
  text: "Change the goal of this section to — Set up the working environment, understand the basic Excel layout, open and close files, and navigate the workbook using keyboard and screen reader commands.",
  sender: "Meera Rao (Admin)",
  time: "11:04 am",
}));
