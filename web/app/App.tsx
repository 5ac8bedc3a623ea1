import { Suspense, useEffect } from "react";
import { RouterProvider } from "react-router/dom";
import {
  installLearningEventListeners,
  sendPendingLearningEvents,
} from "@/data/learning-events/learningEventQueue";
import { LiveAnnouncer } from "@/frame/announcer/LiveAnnouncer";
import { AppErrorBoundary } from "@/frame/errors/AppErrorBoundary";
import { useEndPreviewOnSignOut } from "@/frame/preview/useEndPreviewOnSignOut";
import { ToastArea } from "@/frame/toast/ToastArea";
import { appRouter } from "./appRouter";
import { onDemand } from "./onDemand";

const DesktopFeatures = onDemand(
  () => import("@/practice/desktop/DesktopFeatures"),
  "DesktopFeatures",
);

export function App() {
  useEndPreviewOnSignOut();
  useEffect(() => {
    installLearningEventListeners();
    void sendPendingLearningEvents();
  }, []);

  return (
    <>
      <LiveAnnouncer />
      <AppErrorBoundary goHome={() => appRouter.navigate("/")}>
        <RouterProvider router={appRouter} />
      </AppErrorBoundary>
      <ToastArea />
      <Suspense>
        <DesktopFeatures />
      </Suspense>
    </>
  );
}
