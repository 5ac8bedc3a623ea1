import { X } from "lucide-react";
import { useState } from "react";
import { createPortal } from "react-dom";
import layout from "@/authoring/forms/formLayout.module.css";
import { Button } from "@/frame/controls/Button";
import { IconButton } from "@/frame/controls/IconButton";
import { CommentField } from "./CommentField";
import { CommentPlace, CommentThread } from "./CommentThread";
import styles from "./comments.module.css";
import { type ReviewCommentThread, sampleReviewComments } from "./sampleReviewComments";
import type { ReviewCommentsContext } from "./useReviewComments";

const SHOW_ALL = { label: "All", keeps: (_: ReviewCommentThread) => true };

const FILTERS: (typeof SHOW_ALL)[] = [
  SHOW_ALL,
  { label: "Unresolved", keeps: ({ resolved }) => !resolved },
  { label: "Resolved", keeps: ({ resolved }) => resolved },
];

interface ReviewCommentsPanelProps {
  isOpen: boolean;
  onClose: () => void;
  context: ReviewCommentsContext;
}

/** The filter and an unsent comment outlast a closing, until the panel opens for another item. */
export function ReviewCommentsPanel(props: ReviewCommentsPanelProps) {
  return <ItemComments key={props.context.itemId} {...props} />;
}

function ItemComments({ isOpen, onClose, context }: ReviewCommentsPanelProps) {
  const [filter, setFilter] = useState(SHOW_ALL);
  const [comment, setComment] = useState("");
  if (!isOpen) return null;

  const threads = sampleReviewComments.filter(filter.keeps);
  return createPortal(
    <>
      <div aria-hidden="true" className={styles.backdrop} onClick={onClose} />
      <aside aria-label="Comments panel" className={styles.panel}>
        <div className={layout.spread}>
          <h2>All Comments</h2>
          <IconButton icon={<X />} label="Close comments panel" variant="ghost" onClick={onClose} />
        </div>
        {context.title && (
          <div>
            <CommentPlace parts={context.breadcrumb.split(" › ")} />
            <p className={styles.title}>{context.title}</p>
          </div>
        )}
        <div role="tablist" aria-label="Filter comments" className={layout.row}>
          {FILTERS.map((choice) => (
            <Button
              key={choice.label}
              role="tab"
              size="sm"
              variant={choice === filter ? "primary" : "secondary"}
              aria-selected={choice === filter}
              onClick={() => setFilter(choice)}
            >
              {choice.label}
            </Button>
          ))}
        </div>
        <section
          aria-label="Comment threads"
          aria-live="polite"
          // biome-ignore lint/a11y/noNoninteractiveTabindex: the keyboard has to scroll it
          tabIndex={0}
          className={styles.threads}
        >
          {threads.length === 0 && <p className={layout.note}>No comments in this category.</p>}
          {threads.map((thread) => (
            <CommentThread key={thread.id} thread={thread} />
          ))}
        </section>
        <CommentField text={comment} onChange={setComment} onSend={() => setComment("")} />
      </aside>
    </>,
    document.body,
  );
}
