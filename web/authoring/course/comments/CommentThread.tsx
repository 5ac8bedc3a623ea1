import { ChevronRight } from "lucide-react";
import { Fragment } from "react";
import layout from "@/authoring/forms/formLayout.module.css";
import { Badge } from "@/frame/controls/Badge";
import styles from "./comments.module.css";
import type { ReviewCommentThread } from "./sampleReviewComments";

/** Where a commented item lies in its course. */
export function CommentPlace({ parts }: { parts: string[] }) {
  return (
    <p className={styles.place}>
      {parts.map((part, index) => (
        <Fragment key={index}>
          {index > 0 && <ChevronRight aria-hidden size={12} />}
          <span>{part}</span>
        </Fragment>
      ))}
    </p>
  );
}

export function CommentThread({ thread }: { thread: ReviewCommentThread }) {
  const { breadcrumb, title, resolved, text, sender, time } = thread;
  return (
    <article className={styles.thread}>
      <CommentPlace parts={breadcrumb} />
      <div className={layout.spread}>
        <p className={styles.title}>{title}</p>
        <Badge variant={resolved ? "success" : "warning"}>{resolved ? "Resolved" : "Open"}</Badge>
      </div>
      <p>{text}</p>
      <p className={styles.small}>
        by {sender} · <time>{time}</time>
      </p>
    </article>
  );
}
