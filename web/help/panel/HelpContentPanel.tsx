import { useEffect, useRef } from "react";
import { EmptyState } from "@/frame/controls/EmptyState";
import { afterNextPaint } from "@/frame/focus/afterPaint";
import { groupOf } from "@/help/content/helpTopicTree";
import { CONTENT_PANEL_ID, GROUP_HEADING_ID } from "@/help/elementIds";
import { helpTexts } from "@/help/helpTexts";
import { focusSection } from "./focusSection";
import { GeneralHelpSection } from "./GeneralHelpSection";
import { HelpTopicSection } from "./HelpTopicSection";
import styles from "./panel.module.css";
import { SupportContactSection } from "./SupportContactSection";

const texts = helpTexts.contentPanel;

function useSelectionFocus(selectedId: string): void {
  const hasArrived = useRef(false);

  useEffect(() => {
    if (hasArrived.current) return focusSection(selectedId);
    // On arrival the layout moves the focus too, and this move must be the later one.
    return afterNextPaint(() => {
      hasArrived.current = true;
      focusSection(selectedId);
    });
  }, [selectedId]);
}

/** All the topics of the selection's group, to be read straight through. */
export function HelpContentPanel({ selectedId }: { selectedId: string }) {
  const group = groupOf(selectedId);
  const panel = { id: CONTENT_PANEL_ID, tabIndex: -1, className: styles.panel };
  useSelectionFocus(selectedId);

  if (!group) {
    return (
      <section {...panel} aria-label={texts.ariaLabel}>
        <EmptyState
          title={texts.fallbackHeading}
          titleAs="h2"
          description={texts.fallbackDescription}
        />
      </section>
    );
  }
  return (
    <section {...panel} key={group.id} aria-labelledby={GROUP_HEADING_ID}>
      <header className={styles.stack}>
        <h2 id={GROUP_HEADING_ID} tabIndex={-1}>
          {group.label}
        </h2>
        {group.description && <p className={styles.aside}>{group.description}</p>}
      </header>
      {group.sections.map((topic) =>
        "blocks" in topic ? (
          <GeneralHelpSection key={topic.id} topic={topic} />
        ) : (
          <HelpTopicSection key={topic.id} topic={topic} />
        ),
      )}
      <SupportContactSection />
    </section>
  );
}
