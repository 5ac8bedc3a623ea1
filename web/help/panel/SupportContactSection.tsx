import { Mail, Phone } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
import { clientConfig } from "@/data/clientConfig";
import { Card } from "@/frame/controls/Card";
import { RESPONSE_TIME, SUPPORT_HOURS, SUPPORT_TITLE } from "@/help/content/supportTexts";
import { SUPPORT_HEADING_ID } from "@/help/elementIds";
import styles from "./panel.module.css";

const { supportPhone, supportEmail } = clientConfig;

export function SupportContactSection() {
  return (
    <section aria-labelledby={SUPPORT_HEADING_ID} className={styles.topic}>
      <h2 id={SUPPORT_HEADING_ID} tabIndex={-1}>
        {SUPPORT_TITLE}
      </h2>
      <div className={styles.note}>
        <h3>Need Help?</h3>
        <p>Our support team is here to assist you</p>
      </div>
      <div className={styles.tiles}>
        <Channel headingId="phone-support-heading" title="Phone Support">
          <strong>{supportPhone}</strong>
          {SUPPORT_HOURS.map((hours) => (
            <p key={hours}>{hours}</p>
          ))}
          <ContactLink
            href={`tel:${supportPhone.replace(/[^+\d]/g, "")}`}
            aria-label="Call support team"
          >
            <Phone aria-hidden size={18} /> Call Now
          </ContactLink>
        </Channel>
        <Channel headingId="email-support-heading" title="Email Support">
          <strong>{supportEmail}</strong>
          <p>{RESPONSE_TIME}</p>
          <ContactLink href={`mailto:${supportEmail}`} aria-label="Send email to support team">
            <Mail aria-hidden size={18} /> Send Email
          </ContactLink>
        </Channel>
      </div>
      <Channel headingId="emergency-support-heading" title="Emergency Support">
        <p>
          If a problem cannot wait, call the emergency hotline on {supportPhone}, which is open
          around the clock, or write to {supportEmail} with the subject line "URGENT".
        </p>
      </Channel>
      <aside aria-label="Accessibility note" className={styles.aside}>
        This help is laid out for screen readers, following accessibility guidelines: you can move
        through it by headings, lists and tables.
      </aside>
    </section>
  );
}

function Channel(props: { headingId: string; title: string; children: ReactNode }) {
  return (
    <Card as="section" aria-labelledby={props.headingId} className={styles.stack}>
      <h3 id={props.headingId}>{props.title}</h3>
      {props.children}
    </Card>
  );
}

/** The shell hands a link with a blank target to the system, which knows the dialler and the mail program. */
function ContactLink(props: ComponentProps<"a">) {
  return <a {...props} target="_blank" rel="noreferrer" className={styles.linkButton} />;
}
