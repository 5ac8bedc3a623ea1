import { CommentsButton } from "@/authoring/course/comments/CommentsButton";
import type { ChapterSectionProps } from "./sectionProps";

/** The count is fixed, as the threads behind it are. */
export function SectionCommentsButton({
  section,
  chapter,
  onComments,
}: ChapterSectionProps & { section: string }) {
  return (
    <CommentsButton
      aria-label={`View ${section.toLowerCase()} comments`}
      onClick={() => onComments({ breadcrumb: section, title: chapter.title, itemId: chapter.id })}
    >
      1 New Comment
    </CommentsButton>
  );
}
