import { useState } from "react";
import { Button } from "@/frame/controls/Button";
import { PageHeader } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import {
  useLearningEventOnKey,
  useLearningEventWhenActive,
} from "@/frame/learning-events/useLearningEvents";
import { useGoHome } from "@/frame/page/useGoHome";
import { backShortcutProps, useBackShortcut } from "@/frame/shortcuts/backShortcut";
import { SHORTCUTS_TOPIC_ID } from "./content/generalHelp";
import { MANUAL_GROUP_ID } from "./content/helpTopicTree";
import styles from "./HelpAndSupportPage.module.css";
import { helpTexts } from "./helpTexts";
import { HelpContentPanel } from "./panel/HelpContentPanel";
import { HelpTopicTree } from "./tree/HelpTopicTree";
import { usePanelSwitch } from "./usePanelSwitch";

export function HelpAndSupportPage() {
  const [selectedId, setSelectedId] = useState(MANUAL_GROUP_ID);
  const goHome = useGoHome();
  const { pageTitle, backToDashboard } = helpTexts;

  useBackShortcut(goHome);
  usePanelSwitch(selectedId);
  useLearningEventOnKey("help", { kind: "help_view" });
  useLearningEventWhenActive(selectedId === SHORTCUTS_TOPIC_ID, {
    kind: "shortcuts_view",
    itemId: SHORTCUTS_TOPIC_ID,
  });

  const header = (
    <PageHeader
      title={pageTitle}
      screenReaderPrefix={helpTexts.screenReaderPrefix}
      showKeyboardHelp
      backButton={{
        label: backToDashboard,
        onClick: goHome,
        ...backShortcutProps(backToDashboard),
      }}
      breadcrumb={
        <nav aria-label="Breadcrumb" className={styles.trail}>
          <Button variant="link" size="sm" onClick={goHome}>
            {helpTexts.dashboard}
          </Button>
          <span aria-hidden>›</span>
          <span aria-current="page">{pageTitle}</span>
        </nav>
      }
    />
  );

  return (
    <PageLayout title={pageTitle} topbar={header} contentClassName={styles.panels}>
      <HelpTopicTree selectedId={selectedId} onSelect={setSelectedId} />
      <HelpContentPanel selectedId={selectedId} />
    </PageLayout>
  );
}
