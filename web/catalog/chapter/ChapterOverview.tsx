import { useRef, useState } from "react";
import { toDisplayText } from "@/catalog/hierarchy/moduleTexts";
import type { ChapterRecord } from "@/data/records/course";
import type { LearningMode } from "@/data/records/learningMode";
import { useLearningEventOnKey } from "@/frame/learning-events/useLearningEvents";
import { useTranslation } from "@/frame/translations/i18n";
import { Paragraphs } from "@/resources/Paragraphs";
import { materialViewEvents } from "@/resources/resourceEvents";
import { StudyMaterials } from "@/resources/StudyMaterials";
import { ChapterVideos } from "@/resources/video/ChapterVideos";
import { VideoPlayerModal } from "@/resources/video/VideoPlayerModal";
import type { VideoRequest } from "@/resources/video/videoRequest";
import { studyMaterialTexts } from "@/state/course/structure/chapterTexts";
import { ChapterSection } from "./ChapterSection";
import { FinishChapter } from "./FinishChapter";
import { ModeChoice } from "./ModeChoice";
import { useArrivalFocus } from "./useArrivalFocus";

interface ChapterOverviewProps {
  courseId: string;
  chapter: ChapterRecord;
  onStart(mode: LearningMode): void;
}

export function ChapterOverview({ courseId, chapter, onStart }: ChapterOverviewProps) {
  const { t } = useTranslation("course");
  const heading = useArrivalFocus(chapter.id);
  const [request, setRequest] = useState<VideoRequest | null>(null);
  const playedFrom = useRef<HTMLElement>(null);

  const place = { courseId, chapterId: chapter.id };
  const texts = studyMaterialTexts(chapter.content?.texts);
  const videos = chapter.content?.videos ?? [];
  useLearningEventOnKey(chapter.id, materialViewEvents(texts, place));

  const facts = [
    [t("chapterPage.goal"), toDisplayText(chapter.custom?.goal) || chapter.description],
    [t("chapterPage.preRequisites"), toDisplayText(chapter.custom?.preRequisites)],
  ];

  return (
    <>
      <ChapterSection
        heading={t("chapterPage.overview")}
        headingRef={heading}
        lead={t("chapterPage.overviewLead")}
      >
        {facts.map(
          ([label, text]) =>
            text && (
              <div key={label}>
                <h3>{label}</h3>
                <Paragraphs texts={[text]} />
              </div>
            ),
        )}
      </ChapterSection>
      {texts.length > 0 && (
        <ChapterSection
          heading={t("chapterPage.studyMaterials")}
          lead={t("chapterPage.studyMaterialsLead")}
        >
          <StudyMaterials
            texts={texts}
            untitled={(n) => t("chapterPage.untitledMaterial", { n })}
            onPlayVideo={(url, returnFocusTo, learningEvent) => {
              playedFrom.current = returnFocusTo;
              setRequest({ url, autoPlay: true, learningEvent });
            }}
            {...place}
          />
        </ChapterSection>
      )}
      {videos.length > 0 && <ChapterVideos chapterVideos={videos} {...place} />}
      {chapter.exerciseIds?.length ? (
        <ModeChoice onStart={onStart} {...place} />
      ) : (
        <FinishChapter {...place} />
      )}
      <VideoPlayerModal
        request={request}
        returnFocusRef={playedFrom}
        onClose={() => setRequest(null)}
      />
    </>
  );
}
