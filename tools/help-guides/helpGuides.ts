import { mkdir, writeFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import type { Plugin } from "vite";
import { supportContactOf } from "../../web/data/supportContact.ts";
import { manualPdf, releaseNotesPdf } from "../../web/help/content/documents.ts";
import type { HelpTopic } from "../../web/help/content/helpTopic.ts";
import { manualTopics } from "../../web/help/content/manual.ts";
import { releaseNoteTopics } from "../../web/help/content/releaseNotes.ts";
import {
  RESPONSE_TIME,
  SUPPORT_HOURS,
  SUPPORT_TITLE,
} from "../../web/help/content/supportTexts.ts";
import { guidePdf } from "./guidePdf.ts";

const GUIDES = [
  { title: "Tovali 2.0 User Manual", key: manualPdf.mediaKey, topics: manualTopics },
  { title: "Tovali 2.0 Release Notes", key: releaseNotesPdf.mediaKey, topics: releaseNoteTopics },
];

function contactTopic(settings: Record<string, string | undefined>): HelpTopic {
  const { supportPhone, supportEmail } = supportContactOf(settings);
  return {
    id: "contact",
    title: SUPPORT_TITLE,
    paragraphs: [
      `Phone: ${supportPhone}`,
      ...SUPPORT_HOURS,
      `Email: ${supportEmail}`,
      RESPONSE_TIME,
    ],
  };
}

/** With every build of the page, writes its help as PDFs under their media keys. */
export function helpGuides(mediaFolder: string): Plugin {
  return {
    name: "help-guides",
    async writeBundle() {
      const contact = contactTopic(this.environment.config.env);
      for (const { title, key, topics } of GUIDES) {
        const file = join(mediaFolder, key);
        await mkdir(dirname(file), { recursive: true });
        await writeFile(file, await guidePdf(title, [...topics, contact]));
      }
    },
  };
}
