import { Suspense, useEffect } from "react";
import { Outlet, useLocation } from "react-router";
import { useSignInAnnouncements } from "@/account/sign-in/signInAnnouncements";
import { CourseLearnerDownloadProvider } from "@/catalog/downloads/CourseLearnerDownloadProvider";
import { usePreviewCourseId } from "@/data/preview/usePreviewCourseId";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { TemplateCourseWorkflowContext } from "@/frame/course-flow/TemplateCourseScope";
import { KeyboardHelpProvider } from "@/frame/keyboard-help/KeyboardHelpProvider";
import { SkipLink } from "@/frame/layout/SkipLink";
import { canFollowCourseFlow } from "@/frame/preview/canFollowCourseFlow";
import { isPublicAuthPath } from "@/frame/routing/paths";
import { useAuthExitFocus } from "@/frame/routing/useAuthExitFocus";
import { TemplateTableContext } from "@/frame/templates/templateRegistry";
import { SpellingResultViewContext } from "@/player/results/history/SavedSpellingResultView";
import { useUser } from "@/state/user/UserProvider";
import { fetchSignedInCode } from "./onDemand";
import { spellingScreen } from "./spellingScreen";
import { templates } from "./templates";

const SpellingWorkflow = spellingScreen("SpellingToolCourseWorkflowProvider");
const SpellingResultView = spellingScreen("SpellingResultView");

/** What stays mounted while the screens come and go. */
export function AppLayout() {
  const { pathname } = useLocation();
  const { user } = useUser().userState.context;
  const seesLearnerScreens = canFollowCourseFlow(user, usePreviewCourseId());
  useAuthExitFocus(pathname);
  useSignInAnnouncements();
  useEffect(() => {
    if (seesLearnerScreens) fetchSignedInCode();
  }, [seesLearnerScreens]);

  return (
    <TemplateTableContext value={templates}>
      <KeyboardHelpProvider enabled={seesLearnerScreens}>
        <CourseLearnerDownloadProvider>
          <SkipLink focusAuthFirstField={isPublicAuthPath(pathname)} />
          <Suspense fallback={<LoadingIndicator fullScreen />}>
            <TemplateCourseWorkflowContext value={SpellingWorkflow}>
              <SpellingResultViewContext value={SpellingResultView}>
                <Outlet />
              </SpellingResultViewContext>
            </TemplateCourseWorkflowContext>
          </Suspense>
        </CourseLearnerDownloadProvider>
      </KeyboardHelpProvider>
    </TemplateTableContext>
  );
}
