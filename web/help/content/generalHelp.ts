import type { Block, GeneralTopic } from "./generalTopic";
import { limitations } from "./limitations";

export const SHORTCUTS_TOPIC_ID = "general-help--keyboard-shortcuts";

const paragraph = (text: string): Block => ({ kind: "paragraph", text });
const card = (title: string, content: Block): Block => ({ kind: "card", title, content });
const steps = (title: string, items: string[]) => card(title, { kind: "steps", items });

function ledList(rows: [lead: string, text: string][]): Block {
  return { kind: "bullets", items: rows.map(([lead, text]) => ({ lead, text })) };
}

const welcome = paragraph(
  "Welcome to Tovali, where you learn computer skills and spelling by keyboard, at your own pace.\n\n" +
    "For spelling, open Learn Spellings on the Course Listing page. Take the self-evaluation with Alt + V, or skip it with Alt + X and choose a module, a level, a mode and a chapter. In each question, press Alt + A to hear the word, give your answer and press Alt + S.",
);

const ACCESS_KEYS = [
  ["Dashboard", "Navigate to main dashboard from a course or from Help & Support", "Alt + B"],
  ["Search", "Search courses, modules and chapters on the dashboard", "Ctrl + E"],
  ["Continue learning", "Open the chapter where you stopped", "Alt + C"],
  ["Tree and content", "Move between the two in a course or in Help & Support", "F6"],
  ["Learn Mode", "Practise a chapter", "Alt + L"],
  ["Test Mode", "Take a chapter's test", "Alt + T"],
  ["Videos", "Play a chapter's first to ninth video", "Ctrl + 1 to 9"],
  ["Close", "Close a dialog or a video", "Escape"],
  ["Help & Support", "Open help documentation", "F1"],
  ["Answer box", "Move to where you type your answer", "Alt + I"],
  ["Start Attempt", "Begin a task in another program", "Alt + Enter"],
  ["Open Files", "Open the question's files", "Alt + Shift + Enter"],
  ["Submit Answer", "Have your answer checked", "Alt + S"],
  ["Next question", "Go on one question", "Alt + N"],
  ["Previous question", "Go back one question", "Alt + P"],
  ["Skip for now", "Leave a question for later", "Alt + O"],
  ["Skipped questions", "Return to the questions that you skipped", "Alt + Shift + O"],
  ["View Resources", "Open the chapter's materials during an exercise", "Alt + V"],
  ["Finish Exercise", "End the exercise and get your results", "Alt + F"],
  ["Logout", "Sign out of the application: move to Logout in the Profile menu", "Enter"],
];

export const generalTopics: GeneralTopic[] = [
  { id: "general-help--overview", label: "Overview", blocks: [welcome] },
  {
    id: "general-help--why-this-tool",
    label: "Why This Tool",
    blocks: [
      paragraph("Most computer lessons assume that you can see the screen. Tovali does not."),
      ledList([
        ["Accessibility First:", "Everything works by keyboard, and results are spoken."],
        [
          "Personalized Learning:",
          "You choose the course and the pace, and the spelling course finds your level.",
        ],
        ["Comprehensive Tracking:", "Your progress and your finished attempts are kept for you."],
        ["Trainer Collaboration:", "Save an attempt as a PDF report and send it to your trainer."],
      ]),
    ],
  },
  {
    id: "general-help--registration-login",
    label: "Registration & Login",
    blocks: [
      steps("How to Register", [
        "On the login screen, activate Create a new account.",
        "Type your name, and your phone number or email address.",
        "Type a password of at least 8 characters twice, and choose your gender.",
        "Agree to the Terms of Use and Privacy Policy, and activate Next.",
        "Enter the six-digit code that is sent to you.",
      ]),
      steps("How to Login with Password", [
        "Open Tovali.",
        "In Email or Phone, type your email address or 10-digit phone number.",
        "Press Tab and type your password.",
        "Press Enter.",
        "Wait until you hear that the Course Listing page has loaded.",
      ]),
      steps("How to Login with OTP", [
        "Open Tovali.",
        "In Email or Phone, type your email address or 10-digit phone number.",
        "Move to Get OTP and press Enter.",
        "Find the six-digit code in your messages or your email.",
        "Type the code and confirm it.",
        "If no code arrives within five minutes, ask for a new one.",
      ]),
    ],
  },
  {
    id: "general-help--self-evaluation",
    label: "Self Evaluation",
    blocks: [
      paragraph(
        "The self-evaluation is a short spelling test that finds your level: beginner, intermediate or advanced. You cannot fail it.",
      ),
      card("Steps to Complete Self Evaluation", welcome),
      card("Keyboard Shortcuts for Self Evaluation", {
        kind: "table",
        caption: "Keyboard shortcuts reference table",
        columns: ["Action", "Shortcut"],
        rows: [
          ["Start the test", "Alt + V"],
          ["Skip the test", "Alt + X"],
          ["Hear the word", "Alt + A"],
          ["Submit your answer", "Alt + S"],
          ["Continue", "Alt + Right Arrow"],
        ],
      }),
    ],
  },
  {
    id: "general-help--how-to-use",
    label: "How To Use",
    heading: "How to Use / Learning Flow",
    blocks: [card("How to Attempt Spelling Practice", welcome)],
  },
  {
    id: "general-help--navigation-instructions",
    label: "Navigation Instructions",
    blocks: [
      {
        kind: "bullets",
        items: [
          "Tab moves to the next control, and Shift + Tab to the previous one.",
          "Enter activates a button or a link. Space checks a check box.",
          "The arrow keys move through a tree, a menu or a group of options.",
          "To read a page, use your screen reader's reading keys. In most screen readers, H jumps to the next heading.",
          "Alt + B goes back, and Escape closes a dialog.",
        ],
      },
    ],
  },
  {
    id: "general-help--mode-selection",
    label: "Mode Selection",
    blocks: [
      paragraph(
        "A chapter offers two modes, Learn Mode and Test Mode. With Attempt History, they give you four ways to work:",
      ),
      ledList([
        [
          "Practice Mode:",
          "Choose Learn Mode, with Alt + L, for three attempts and feedback on each.",
        ],
        [
          "Timed Mode:",
          "Choose Test Mode and compare your Time Taken with earlier attempts. There is no time limit.",
        ],
        ["Exam Mode:", "Choose Test Mode, with Alt + T, for one attempt, no hints and a score."],
        ["Review Mode:", "Open a finished attempt in Attempt History to go over what you missed."],
      ]),
    ],
  },
  {
    id: "general-help--exercise-types",
    label: "Exercise Types",
    blocks: [
      {
        kind: "tiles",
        tiles: [
          {
            title: "Spelling Practice",
            description:
              "Listen to words and type their correct spelling. Includes difficulty levels and audio playback controls.",
            iconBorderColor: "#3976f6",
          },
          {
            title: "Missing Letters",
            description: "Fill in a word's vowels or its consonants, one letter in each box.",
            iconBorderColor: "#1f9d6b",
          },
          {
            title: "Jumbled Letters",
            description: "Put the letters in the right order by typing the word.",
            iconBorderColor: "#d9822b",
          },
          {
            title: "Spot the Right Spelling",
            description: "Choose among spellings that sound alike. Each is read letter by letter.",
            iconBorderColor: "#8b5cf6",
          },
          {
            title: "Match the Meaning",
            description: "Choose the word that fits each definition from a drop-down list.",
            iconBorderColor: "#d6457a",
          },
          {
            title: "Sentence Practice",
            description: "Listen to a whole sentence and type it.",
            iconBorderColor: "#1598b0",
          },
        ],
      },
    ],
  },
  {
    id: "general-help--modules-submodules",
    label: "Modules & Sub-Modules",
    heading: "Modules & Sub-modules",
    blocks: [
      {
        kind: "table",
        caption: "Modules and sub-modules reference table",
        columns: ["Module Name", "Sub Module", "Description"],
        rows: [
          ["Level one", "Words of five letters or less, for grade two or below."],
          ["Level Two", "Words for grades three to five."],
          ["Level Three", "Words for grades six to eight."],
          ["Level Four", "Words for grades nine to twelve."],
          ["Level Five", "Words for college students."],
        ].map((level) => ["Education, Life Skills, Jobs and Career", ...level]),
      },
    ],
  },
  {
    id: "general-help--settings-customization",
    label: "Settings & Customization",
    blocks: [
      paragraph(
        "The first five settings belong to the spelling course: press Alt + G on its dashboard, and activate Save settings when you are done. The last two apply throughout Tovali.",
      ),
      {
        kind: "tiles",
        tiles: [
          {
            title: "Zoom",
            description: "Enlarges the text, from 100 to 200 percent.",
            control: "Zoom In Text and Zoom Out Text buttons",
          },
          {
            title: "Voice",
            description: "Chooses which installed voice reads the words.",
            control: "Voice list",
          },
          {
            title: "Pitch",
            description: "Makes the voice higher or lower, from 0 to 2.",
            control: "Minus and plus buttons",
          },
          {
            title: "Rate",
            description: "Makes the voice slower or faster, from 0.5 to 2.",
            control: "Minus and plus buttons",
          },
          {
            title: "Volume",
            description: "Makes the voice softer or louder, from 0 to 1.",
            control: "Minus and plus buttons",
          },
          {
            title: "Theme",
            description: "Shows dark text on light, or light text on dark.",
            control: "Switch to dark mode or Switch to light mode, in the page header",
          },
          {
            title: "Language",
            description: "English, Hindi, Tamil or Kannada.",
            control: "Language Preference, when you edit your profile",
          },
        ],
      },
    ],
  },
  {
    id: "general-help--additional-features",
    label: "Additional Features",
    blocks: [
      {
        kind: "tiles",
        tiles: [
          {
            title: "Guided Mode",
            description: "Speaks each step of a task while you do it in another program.",
          },
          {
            title: "Offline Learning",
            description:
              "Downloaded courses work without a connection, and your progress is sent later.",
          },
          {
            title: "Attempt History",
            description: "Keeps your finished attempts, each with a PDF report.",
          },
          {
            title: "Recent and Suggestion",
            description:
              "In the spelling course, Alt + R lists unfinished chapters and Alt + U proposes what to try next.",
          },
          {
            title: "Improvement",
            description:
              "In the spelling course, Alt + O lets you retry what you missed in Learn mode.",
          },
          {
            title: "Achievements",
            description: "Complete a spelling module in Test mode to earn a badge.",
          },
        ],
      },
    ],
  },
  {
    id: SHORTCUTS_TOPIC_ID,
    label: "Keyboard Shortcuts",
    heading: "Keyboard Shortcuts / Access Keys",
    blocks: [
      paragraph(
        "Hold down the first key and press the last. A shortcut works on the pages that have its control.",
      ),
      {
        kind: "table",
        caption: "Keyboard shortcuts and access keys reference table",
        columns: ["Sl No", "Element Name", "Purpose", "Shortcut"],
        rows: ACCESS_KEYS.map((row, index) => [String(index + 1), ...row]),
      },
    ],
  },
  {
    id: "general-help--known-issues",
    label: "Known Issues",
    heading: "Known Issues / Limitations",
    blocks: [
      paragraph("These are the limits that we know of, and what you can do about them."),
      {
        kind: "issues",
        items: [
          ...limitations,
          "The spelling course uses only voices that are installed on your computer. If you hear no word, choose another voice in its settings.",
          "An attempt's PDF report cannot show Hindi, Tamil or Kannada letters. Read such an attempt in Attempt History instead.",
        ],
      },
      {
        kind: "tip",
        text: "If you lose your place, press F1 for the shortcuts, or Alt + B to go back a page.",
      },
    ],
  },
];
