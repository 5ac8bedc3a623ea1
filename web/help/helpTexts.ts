export const helpTexts = {
  pageTitle: "Help & Support",
  screenReaderPrefix: "Help and Support page",
  dashboard: "Dashboard",
  backToDashboard: "Back to Dashboard",
  treePanel: {
    ariaLabel: "Help topics navigation",
    search: "Search help topics",
    noMatches: "No topics match your search.",
    treeHelpAnnouncement:
      "Help topics. Use Up and Down Arrow to move between topics. Press Enter to open a section. Press F6 to switch between the topics list and the content area.",
  },
  contentPanel: {
    ariaLabel: "Help content",
    fallbackHeading: "Select a topic",
    fallbackDescription:
      "Choose a topic from the Help Topics panel on the left to view its content here.",
    downloadPdfStarted: "Downloading…",
    downloadPdfSuccess: "Download complete. Please go to your Downloads folder.",
    downloadPdfFailed: "Could not download the user manual. Please try again.",
  },
};
