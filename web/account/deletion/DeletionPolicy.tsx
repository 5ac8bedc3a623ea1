import type { ReactNode } from "react";
import { clientConfig } from "@/data/clientConfig";
import styles from "./DeletionPolicy.module.css";

const SUBJECT = "Account Deletion Request";

function Section({ id, title, children }: { id: string; title: string; children: ReactNode }) {
  return (
    <section aria-labelledby={id} className={styles.section}>
      <h2 id={id}>{title}</h2>
      {children}
    </section>
  );
}

function RequestLink() {
  const address = clientConfig.accountDeletionEmail;
  const href = `mailto:${address}?subject=${encodeURIComponent(SUBJECT)}`;
  // The shell hands a link for a new window to the system, which opens the mail program.
  return (
    <p>
      <a href={href} target="_blank" rel="noreferrer" className="text-link">
        {address}
      </a>
    </p>
  );
}

export function DeletionPolicy() {
  return (
    <article>
      <Section id="deletion-how-to-heading" title="How to request deletion">
        <p>
          If you would like to delete your Tovali 2.0 account and associated personal data, please
          send an email to:
        </p>
        <RequestLink />
        <p>Please include:</p>
        <ul>
          <li>Registered email address</li>
          <li>Registered phone number (if applicable)</li>
          <li>Username (if applicable)</li>
          <li>
            Subject: <strong>{SUBJECT}</strong>
          </li>
        </ul>
      </Section>
      <Section id="what-happens-next-heading" title="What happens next">
        <p>
          After verifying your identity, we will process your account deletion request. Once
          processed, your account and associated personal data will be deleted in accordance with
          our data retention policies.
        </p>
      </Section>
      <Section id="data-deleted-heading" title="Data that may be deleted">
        <ul>
          <li>Tovali 2.0 account</li>
          <li>Profile information</li>
          <li>Registration details</li>
          <li>Learning progress associated with your account</li>
          <li>Other personal data associated with your Tovali 2.0 account</li>
        </ul>
      </Section>
      <Section id="data-retained-heading" title="Data that may be retained">
        <p>
          Certain information may be retained where required by applicable law, legal obligations,
          fraud prevention, security purposes, dispute resolution, or other legitimate legal
          requirements. Any retained information will be handled in accordance with applicable laws
          and our data retention practices.
        </p>
      </Section>
      <Section id="processing-time-heading" title="Processing Time">
        <p>
          We aim to process verified account deletion requests within a reasonable timeframe after
          identity verification.
        </p>
      </Section>
      <Section id="need-help-heading" title="Need Help?">
        <RequestLink />
      </Section>
    </article>
  );
}
