import {
  createContext,
  type ReactNode,
  use,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";
import { useLocation, useNavigate } from "react-router";
import { useCourseLoadRecovery } from "@/catalog/course/useCourseLoadRecovery";
import type { UserId } from "@/data/records/user";
import { type CourseOpener, CourseOpenerContext } from "@/frame/course-flow/courseOpener";
import { onFileSyncProgress } from "@/practice/course-files/syncProgress";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { CourseDownloadModal } from "./CourseDownloadModal";
import { DownloadQueue } from "./downloadQueue";
import { downloadQueuePorts } from "./downloadQueuePorts";
import { useDownloadAnnouncements } from "./useDownloadAnnouncements";

interface CourseLearnerDownload {
  onCourseSelectedForNavigation: CourseOpener;
  isLearnerCourseEntryAllowed(courseId: string, isSpellingTool: boolean): boolean;
  isCourseProgressFresh(courseId: string, userId: UserId): boolean;
  markCourseProgressFresh(courseId: string, userId: UserId): void;
}

const Context = createContext<CourseLearnerDownload | null>(null);

function useDownloadQueue(): DownloadQueue {
  const { context: machine } = useCourseState();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const openCoursePage = useRef(() => {});
  useLayoutEffect(() => {
    openCoursePage.current = () => void (pathname === "/course" || navigate("/course"));
  });
  const [queue] = useState(
    () => new DownloadQueue(downloadQueuePorts(machine, () => openCoursePage.current())),
  );

  useEffect(() => {
    const subscription = machine.subscribe((snapshot) => snapshot.matches("idle") && queue.reset());
    const stopListening = onFileSyncProgress(({ courseId, current, total, isDownloading }) =>
      queue.reportProgress(courseId, current, total, isDownloading),
    );
    return () => {
      subscription.unsubscribe();
      stopListening();
    };
  }, [machine, queue]);

  return queue;
}

/** Holds the queue of course downloads, and shows its dialog over every screen. */
export function CourseLearnerDownloadProvider({ children }: { children: ReactNode }) {
  const queue = useDownloadQueue();
  const state = useSyncExternalStore(queue.subscribe, queue.getState);
  const { selectedCourseId: courseId, modalVisible } = state;
  useDownloadAnnouncements(state);
  useCourseLoadRecovery();

  const downloads = useMemo(
    (): CourseLearnerDownload => ({
      onCourseSelectedForNavigation: (course) =>
        queue.select(course.courseId, course.isSpellingTool),
      isLearnerCourseEntryAllowed: (id, isSpellingTool) => isSpellingTool || queue.hasCompleted(id),
      isCourseProgressFresh: (id, userId) => queue.isProgressFresh(`${userId}:${id}`),
      markCourseProgressFresh: (id, userId) => queue.markProgressFresh(`${userId}:${id}`),
    }),
    [queue],
  );

  return (
    <Context value={downloads}>
      <div inert={modalVisible} style={{ display: "contents" }}>
        <CourseOpenerContext value={downloads.onCourseSelectedForNavigation}>
          {children}
        </CourseOpenerContext>
      </div>
      {modalVisible && courseId && (
        <CourseDownloadModal
          entry={state.byCourseId.get(courseId)}
          onBackground={() => queue.sendToBackground()}
          onRetry={() => queue.retry(courseId)}
        />
      )}
    </Context>
  );
}

export function useCourseLearnerDownload(): CourseLearnerDownload {
  const downloads = use(Context);
  if (downloads) return downloads;
  throw new Error("useCourseLearnerDownload must be used within CourseLearnerDownloadProvider");
}
