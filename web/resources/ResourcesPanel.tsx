import { type ReactNode, useId } from "react";
import type { LearningEvent } from "@/data/learning-events/learningEvent";
import type { ChapterContent, ChapterCustom } from "@/data/records/course";
import { Card } from "@/frame/controls/Card";
import { Dialog } from "@/frame/dialog/Dialog";
import { useLearningEventWhenActive } from "@/frame/learning-events/useLearningEvents";
import { studyMaterialTexts } from "@/state/course/structure/chapterTexts";
import { Paragraphs } from "./Paragraphs";
import styles from "./ResourcesPanel.module.css";
import {
  type ChapterPlace,
  chapterSummaryViewEvent,
  materialViewEvents,
  videoPlayEvent,
} from "./resourceEvents";
import { StudyMaterials } from "./StudyMaterials";
import { summaryEntries } from "./summaryEntries";
import { VideoGrid } from "./video/VideoGrid";

interface ResourcesPanelProps extends ChapterPlace {
  isOpen: boolean;
  /** Called for the close button, Escape and a press outside. */
  onClose: () => void;
  chapterContent?: ChapterContent;
  chapterCustom?: ChapterCustom;
  /** The host shows the address in its own `VideoPlayerModal`. */
  onPlayVideo: (url: string, event: LearningEvent) => void;
}

/** The drawer with a chapter's study materials, videos and summary. */
export function ResourcesPanel(props: ResourcesPanelProps) {
  const { isOpen, onClose, chapterContent, chapterCustom, onPlayVideo, ...place } = props;
  const descriptionId = useId();
  const texts = studyMaterialTexts(chapterContent?.texts);
  const videos = chapterContent?.videos ?? [];
  const summaries = summaryEntries(chapterContent, chapterCustom);

  useLearningEventWhenActive(isOpen, [
    ...materialViewEvents(texts, place),
    ...(summaries.length > 0 ? [chapterSummaryViewEvent(place)] : []),
  ]);

  return (
    <Dialog
      isOpen={isOpen}
      onClose={onClose}
      title="Resources"
      size="drawer"
      closeLabel="Close resources panel"
      aria-describedby={descriptionId}
      focusableBody
      className={styles.drawer}
    >
      <p id={descriptionId} className="sr-only">
        Study materials, videos, and review points for this chapter
      </p>
      {texts.length > 0 && (
        <Section heading="Study Materials">
          <StudyMaterials
            texts={texts}
            untitled={(position) => `Material Title ${position}:`}
            onPlayVideo={(url, _returnFocusTo, event) => onPlayVideo(url, event)}
            {...place}
          />
        </Section>
      )}
      {videos.length > 0 && (
        <Section heading="Videos">
          <VideoGrid
            videos={videos}
            density="compact"
            onPlay={(url) => onPlayVideo(url, videoPlayEvent(url, place))}
          />
        </Section>
      )}
      {summaries.length > 0 && (
        <Section heading="Chapter Summary">
          {summaries.map(({ title, description }) => (
            <Card key={title + description} className={styles.summary}>
              <h3>{title}</h3>
              <Paragraphs texts={description.split(/\r?\n/).filter((line) => line.trim())} />
            </Card>
          ))}
        </Section>
      )}
      {texts.length + videos.length + summaries.length === 0 && (
        <p>No resources available for this chapter.</p>
      )}
    </Dialog>
  );
}

function Section({ heading, children }: { heading: string; children: ReactNode }) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className={styles.section}>
      <h2 id={headingId}>{heading}</h2>
      {children}
    </section>
  );
}
