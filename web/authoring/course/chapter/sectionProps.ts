import type { ReviewCommentsContext } from "@/authoring/course/comments/useReviewComments";
import type { PayloadChapter } from "@/data/records/coursePayload";

export interface ChapterSectionProps {
  chapter: PayloadChapter;
  onComments: (context: ReviewCommentsContext) => void;
}
