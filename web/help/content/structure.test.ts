import { expect, test } from "vitest";
import { generalTopics, SHORTCUTS_TOPIC_ID } from "./generalHelp";
import type { Block } from "./generalTopic";
import type { HelpTopic } from "./helpTopic";
import { helpTopicTree } from "./helpTopicTree";
import { manualTopics } from "./manual";
import { releaseNoteTopics } from "./releaseNotes";

function documentShape({ paragraphs, changes, shortcuts, downloadPdf }: HelpTopic): string {
  const parts = [
    paragraphs && `${paragraphs.length} paragraphs`,
    changes && `${changes.length} list items`,
    shortcuts && `${shortcuts.length} shortcuts`,
    downloadPdf && "PDF",
  ];
  return parts.filter(Boolean).join(", ");
}

function blockShape(block: Block): string {
  switch (block.kind) {
    case "paragraph":
    case "tip":
      return block.kind;
    case "bullets":
    case "steps":
    case "issues":
      return `${block.kind} ${block.items.length}`;
    case "card":
      return `card ${block.title} (${blockShape(block.content)})`;
    case "tiles":
      return `tiles ${block.tiles.length}`;
    case "table":
      return `table ${block.rows.length}`;
  }
}

test("the manual and the release notes have their topics, in order, each of its size", () => {
  expect(manualTopics.map((topic) => [topic.id, documentShape(topic)])).toEqual(
    Object.entries({
      "course-help--overview": "4 paragraphs, PDF",
      "course-help--download-install": "14 paragraphs",
      "course-help--register": "19 paragraphs",
      "course-help--login": "15 paragraphs",
      "course-help--course-listing": "3 paragraphs, 16 list items",
      "course-help--course-details-navigation": "5 paragraphs",
      "course-help--chapter-modes": "2 paragraphs",
      "course-help--attempt-exercises": "6 paragraphs",
      "course-help--keyboard-shortcuts": "1 paragraphs, 19 shortcuts",
      "course-help--wordvane-overview": "7 paragraphs",
      "course-help--wordvane-self-evaluation": "5 paragraphs",
      "course-help--wordvane-practice": "9 paragraphs, 3 list items",
      "course-help--wordvane-shortcuts": "21 shortcuts",
    }),
  );
  expect(releaseNoteTopics.map((topic) => [topic.id, documentShape(topic)])).toEqual(
    Object.entries({
      "release-notes--overview": "5 paragraphs, PDF",
      "release-notes--from-1-to-2": "7 paragraphs",
      "release-notes--accessible-learning": "18 paragraphs",
      "release-notes--course-discovery": "6 paragraphs",
      "release-notes--offline-learning": "2 paragraphs",
      "release-notes--course-structure": "8 paragraphs",
      "release-notes--chapter-experience": "5 paragraphs",
      "release-notes--learn-test-mode": "2 paragraphs",
      "release-notes--exercise-types": "5 list items",
      "release-notes--exercise-controls": "3 paragraphs, 6 shortcuts",
      "release-notes--results": "7 paragraphs",
      "release-notes--progress-tracking": "1 paragraphs",
      "release-notes--wordvane": "1 paragraphs, 10 shortcuts",
      "release-notes--videos": "1 paragraphs",
      "release-notes--account-signin": "3 paragraphs",
      "release-notes--system-requirements": "6 paragraphs",
      "release-notes--known-issues": "8 paragraphs",
      "release-notes--reporting-issue": "8 paragraphs",
      "release-notes--about-wordvane": "1 paragraphs",
      "release-notes--help-support": "5 paragraphs",
    }),
  );
  expect(releaseNoteTopics[0]?.releaseFacts?.map(({ term }) => term)).toEqual([
    "Version",
    "Desktop build",
    "Release date",
  ]);
});

test("the general guide has its topics, in order, each of its shape", () => {
  const shapes = generalTopics.map(({ id, label, heading, blocks }) => [
    id,
    label,
    heading ?? label,
    blocks.map(blockShape).join("; "),
  ]);
  expect(shapes).toEqual([
    ["general-help--overview", "Overview", "Overview", "paragraph"],
    ["general-help--why-this-tool", "Why This Tool", "Why This Tool", "paragraph; bullets 4"],
    [
      "general-help--registration-login",
      "Registration & Login",
      "Registration & Login",
      "card How to Register (steps 5); card How to Login with Password (steps 5); card How to Login with OTP (steps 6)",
    ],
    [
      "general-help--self-evaluation",
      "Self Evaluation",
      "Self Evaluation",
      "paragraph; card Steps to Complete Self Evaluation (paragraph); card Keyboard Shortcuts for Self Evaluation (table 5)",
    ],
    [
      "general-help--how-to-use",
      "How To Use",
      "How to Use / Learning Flow",
      "card How to Attempt Spelling Practice (paragraph)",
    ],
    [
      "general-help--navigation-instructions",
      "Navigation Instructions",
      "Navigation Instructions",
      "bullets 5",
    ],
    ["general-help--mode-selection", "Mode Selection", "Mode Selection", "paragraph; bullets 4"],
    ["general-help--exercise-types", "Exercise Types", "Exercise Types", "tiles 6"],
    [
      "general-help--modules-submodules",
      "Modules & Sub-Modules",
      "Modules & Sub-modules",
      "table 5",
    ],
    [
      "general-help--settings-customization",
      "Settings & Customization",
      "Settings & Customization",
      "paragraph; tiles 7",
    ],
    ["general-help--additional-features", "Additional Features", "Additional Features", "tiles 6"],
    [
      SHORTCUTS_TOPIC_ID,
      "Keyboard Shortcuts",
      "Keyboard Shortcuts / Access Keys",
      "paragraph; table 20",
    ],
    [
      "general-help--known-issues",
      "Known Issues",
      "Known Issues / Limitations",
      "paragraph; issues 10; tip",
    ],
  ]);
  expect(helpTopicTree.map(({ id, children }) => [id, children.length])).toEqual([
    ["course-help", 13],
    ["release-notes", 20],
    ["general-help", 14],
  ]);
  expect(helpTopicTree.at(-1)?.children.at(-1)).toEqual({
    id: "general-help--support-contact",
    label: "Support & Contact",
  });
});

test("the rows that the reader is most likely to look for read as they should", () => {
  const [shortcuts, listing, wordvaneKeys] = [
    "keyboard-shortcuts",
    "course-listing",
    "wordvane-shortcuts",
  ].map((id) => manualTopics.find((topic) => topic.id === `course-help--${id}`));
  expect(shortcuts?.paragraphs?.[0]).toBe(
    "Press F1 from anywhere to open the keyboard shortcuts help window. Use arrow keys to read through it. Press Escape to close the popup.",
  );
  expect(shortcuts?.shortcuts).toEqual(
    expect.arrayContaining([
      { keys: "Alt + B", action: "Go back to the previous page" },
      { keys: "F6", action: "Take focus to tree view in the course structure" },
      { keys: "Alt + S", action: "Submit your current answer", context: "Exercise page" },
      {
        keys: "Alt + Shift + J",
        action: "Play the current instruction again",
        context: "Guided Mode",
      },
      { keys: "Alt + Shift + K", action: "Close the Guided Mode panel", context: "Guided Mode" },
    ]),
  );
  expect(wordvaneKeys?.shortcuts).toEqual(
    expect.arrayContaining([
      { keys: "Alt + H", action: "Go to the Wordvane dashboard" },
      {
        keys: "Alt + A",
        action: "Play or pause Wordvane word audio when available",
        context: "Exercise page",
      },
    ]),
  );
  expect([listing?.changes?.[0], listing?.changes?.at(-1)]).toEqual([
    "Increase Your Typing Speed",
    "Learn Spellings (Wordvane – it has a different interface)",
  ]);

  const notes = (id: string) =>
    releaseNoteTopics.find((topic) => topic.id === `release-notes--${id}`);
  expect(notes("exercise-types")?.changes?.at(-1)).toBe(
    "Counted Answer — Count something on the computer and enter the number.",
  );
  expect(notes("system-requirements")?.paragraphs?.[0]).toMatch(
    /^Windows — Windows 10\/11 \(64-bit\), 4 GB RAM, 5 GB free storage/,
  );

  const blocks = generalTopics.flatMap((topic) => topic.blocks);
  const keyTable = blocks.find((block) => block.kind === "table" && block.rows.length === 20);
  expect(keyTable?.kind === "table" && keyTable.rows[8]).toEqual([
    "9",
    "Help & Support",
    "Open help documentation",
    "F1",
  ]);
  const exerciseCards = blocks.find((block) => block.kind === "tiles");
  expect(exerciseCards?.kind === "tiles" && exerciseCards.tiles[0]).toEqual({
    title: "Spelling Practice",
    description:
      "Listen to words and type their correct spelling. Includes difficulty levels and audio playback controls.",
    iconBorderColor: "#3976f6",
  });
});
