import type { LearningEvent } from "@/data/learning-events/learningEvent";
import { useChapterRun } from "@/player/session/ChapterRunProvider";
import { ResourcesPanel } from "@/resources/ResourcesPanel";
import { videoPlayEvent } from "@/resources/resourceEvents";
import { useVideoShortcuts } from "@/resources/video/useVideoShortcuts";
import { VideoPlayerModal } from "@/resources/video/VideoPlayerModal";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { focusQuestionCard } from "./questionFocus";
import type { Overlays } from "./useOverlays";

/** The drawer with the chapter's resources, and the video player that opens above it. */
export function QuestionResources({ overlays }: { overlays: Overlays }) {
  const { courseId, chapterId } = useChapterRun();
  const { currentChapter } = useCourseState().courseState.context;
  const isOpen = overlays.shown === "resources";

  function play(url: string, learningEvent: LearningEvent) {
    overlays.setVideoRequest({ url, autoPlay: true, learningEvent });
  }

  function close() {
    overlays.close();
    focusQuestionCard();
  }

  useVideoShortcuts(currentChapter?.content?.videos ?? [], {
    isEnabled: isOpen,
    onPlay: (url) => play(url, videoPlayEvent(url, { courseId, chapterId })),
  });

  return (
    <>
      <ResourcesPanel
        isOpen={isOpen}
        chapterContent={currentChapter?.content}
        chapterCustom={currentChapter?.custom}
        courseId={courseId}
        chapterId={chapterId}
        onClose={close}
        onPlayVideo={play}
      />
      <VideoPlayerModal
        request={overlays.videoRequest}
        onClose={() => overlays.setVideoRequest(null)}
      />
    </>
  );
}
