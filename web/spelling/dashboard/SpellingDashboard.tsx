import { useEffect, useRef, useState } from "react";
import { SELF_EVALUATION_MODULE_ID } from "@/data/records/course";
import { focusAfterPaint } from "@/frame/focus/moveFocus";
import { AchievementsDetails } from "@/spelling/achievements/AchievementsDetails";
import { focusContentRegion } from "@/spelling/controls/arrivalFocus";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import type { SubViewName } from "@/spelling/learner/spellingData";
import { SpellingSettingsPanel } from "@/spelling/settings/SpellingSettingsPanel";
import { useSavedSettings } from "@/spelling/settings/useSavedSettings";
import { ImprovementView } from "@/spelling/sub-views/ImprovementView";
import { RecentView } from "@/spelling/sub-views/RecentView";
import { SuggestionView } from "@/spelling/sub-views/SuggestionView";
import {
  type SpellingScreen,
  useRegisterSpellingToolCourseScreen,
  useSpellingToolCourseWorkflow,
} from "@/spelling/workflow/workflowContext";
import { useCourseState } from "@/state/course/CourseStateProvider";
import { logCourseNav } from "@/state/template-course/courseNavLog";
import { DashboardHome } from "./DashboardHome";
import { GetReadyPage } from "./GetReadyPage";
import { QUICK_LINKS } from "./QuickLinks";
import { SelfEvaluationWelcome } from "./SelfEvaluationWelcome";
import { SpellingChapterList } from "./SpellingChapterList";

const SUB_VIEWS = { recent: RecentView, improvement: ImprovementView, suggestion: SuggestionView };

type View = SubViewName | "welcome" | "getReady" | "chapters" | "home";

const SCREENS: Partial<Record<View, SpellingScreen>> = {
  welcome: "self-evaluation-welcome",
  home: "dashboard",
};

/** The screen of the course and of each of its modules. */
export function SpellingDashboard() {
  const { currentModule } = useCourseState().courseState.context;
  useSavedSettings();
  // Keyed, so that what was open on one level does not follow the learner to the next.
  return <LevelScreen key={currentModule?.id} />;
}

function useView(subView: SubViewName | null): View {
  const { currentModule } = useCourseState().courseState.context;
  const { showsWelcome } = useSpellingToolCourseWorkflow();
  if (subView) return subView;
  if (showsWelcome) return "welcome";
  if (currentModule?.id === SELF_EVALUATION_MODULE_ID) return "getReady";
  return currentModule?.chapterIds?.length ? "chapters" : "home";
}

function LevelScreen() {
  const workflow = useSpellingToolCourseWorkflow();
  const [subView, setSubView] = useState<SubViewName | null>(null);
  const [overlay, setOverlay] = useState<"settings" | "achievements" | null>(null);
  const settingsButton = useRef<HTMLButtonElement>(null);

  const view = useView(subView);
  useRegisterSpellingToolCourseScreen((overlay !== "achievements" && SCREENS[view]) || "sub-view");
  useEffect(
    () => logCourseNav("STDashboardModule", "render state", { view, overlay }),
    [view, overlay],
  );

  function show(name: SubViewName | null) {
    setOverlay(null);
    setSubView(name);
  }

  function returnToSelfEvaluation() {
    show(null);
    workflow.returnToSelfEvaluation();
  }

  function closeSubView() {
    show(null);
    // The other views place the focus themselves as they appear.
    if (workflow.showsWelcome) focusContentRegion();
  }

  function closeSettings() {
    setOverlay(null);
    focusAfterPaint(settingsButton.current);
  }

  useSpellingKeys([
    ...QUICK_LINKS.map(({ name, key }) => ({ key, handler: () => show(name) })),
    { key: "g", handler: () => setOverlay("settings") },
    { key: "e", enabled: workflow.status !== "completed", handler: returnToSelfEvaluation },
  ]);

  const SubView = subView && SUB_VIEWS[subView];
  return (
    <>
      {SubView && <SubView onClose={closeSubView} />}
      {view === "welcome" && <SelfEvaluationWelcome />}
      {view === "getReady" && <GetReadyPage />}
      {view === "chapters" && <SpellingChapterList />}
      {view === "home" && (
        <DashboardHome
          settingsButton={settingsButton}
          isSettingsOpen={overlay === "settings"}
          onOpenSettings={() => setOverlay("settings")}
          onOpenAchievements={() => setOverlay("achievements")}
          onOpenSubView={show}
        />
      )}
      {overlay === "settings" && <SpellingSettingsPanel onClose={closeSettings} />}
      {overlay === "achievements" && <AchievementsDetails onClose={() => setOverlay(null)} />}
    </>
  );
}
