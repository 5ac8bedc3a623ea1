import type { HelpPdf } from "./helpTopic.ts";

export const releaseInfo = {
  version: "2.0.2",
  build: "2.0.2",
  releaseDate: "26 August 2026",
  releaseDay: "2026-08-26",
  introduction:
    "Tovali 2.0 is an accessible computer-skills learning application for people who use screen readers.",
};

export const manualInfo = {
  developedBy: "Tovali team",
  releaseDate: releaseInfo.releaseDate,
  introduction:
    "Welcome to the Tovali 2.0 user manual. If you know version 1.0, you will still learn by doing, with your keyboard and your screen reader. This manual takes you through version 2.0 from the start: installing it, signing in, finding a course, answering exercises and practising spellings.",
};

function pdf(name: string, fileName: string): HelpPdf {
  return {
    label: "Download PDF",
    mediaKey: `help-guides/${fileName}`,
    fileName,
    ariaLabel: `Download Tovali 2.0 ${name} PDF`,
  };
}

export const manualPdf = pdf("User Manual", "Tovali_2_0_User_Manual.pdf");
export const releaseNotesPdf = pdf("Release Notes", "Release_Notes_3rdSeptember.pdf");
