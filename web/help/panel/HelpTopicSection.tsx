import { Keycap } from "@/frame/controls/Keycap";
import type { HelpTopic } from "@/help/content/helpTopic";
import { HelpPdfLink } from "@/help/download/HelpPdfLink";
import styles from "./panel.module.css";
import { TopicFrame } from "./TopicFrame";

export function HelpTopicSection({ topic }: { topic: HelpTopic }) {
  const { releaseFacts, paragraphs, changes, shortcuts, downloadPdf } = topic;
  return (
    <TopicFrame id={topic.id} heading={topic.title}>
      {releaseFacts && (
        <dl aria-label="Release information" className={styles.terms}>
          {releaseFacts.map(({ term, value, dateTime }) => (
            <div key={term}>
              <dt>{term}</dt>
              <dd>{dateTime ? <time dateTime={dateTime}>{value}</time> : value}</dd>
            </div>
          ))}
        </dl>
      )}
      {paragraphs?.map((text) => (
        <p key={text}>{text}</p>
      ))}
      {changes && (
        <ul className={styles.list}>
          {changes.map((text) => (
            <li key={text}>{text}</li>
          ))}
        </ul>
      )}
      {shortcuts && (
        <dl
          aria-label="Keyboard shortcuts introduced or updated in Tovali 2.0"
          className={styles.terms}
        >
          {shortcuts.map(({ keys, action, context }) => (
            <div key={action}>
              <dt>
                <Keycap>{keys}</Keycap>{" "}
                {context && <small className={styles.aside}>{context}</small>}
              </dt>
              <dd>{action}</dd>
            </div>
          ))}
        </dl>
      )}
      {downloadPdf && <HelpPdfLink pdf={downloadPdf} className={styles.linkButton} />}
    </TopicFrame>
  );
}
