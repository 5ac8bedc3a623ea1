import { type HelpTopic, shortcutsIn } from "./helpTopic.ts";

/** The manual's last topics, which are about the spelling course. */
export const wordvaneTopics: HelpTopic[] = [
  {
    id: "course-help--wordvane-overview",
    title: "About Wordvane",
    paragraphs: [
      "Wordvane is Tovali's English spelling course. On the Course Listing page it is called Learn Spellings, and in the F1 window, Spelling Tool.",
      "Words that sound alike can be spelt very differently. Wordvane lets you hear a word, type it and check it letter by letter.",
      "It is built in, so it needs no download and works without an internet connection.",
      "Its modules are Education, Life Skills, and Jobs and Career. Each has five levels, from short everyday words to words for college students.",
      "Wordvane has a dashboard of its own, with a search field, your achievements, the modules and the quick links.",
      "Of the quick links, Recent lists chapters that you started and have not finished, Improvement offers again the words that you missed, and Suggestion proposes what to try next.",
      "Answer every exercise of a module in Test mode to earn its badge. The higher your score, the better the badge.",
    ],
  },
  {
    id: "course-help--wordvane-self-evaluation",
    title: "Self-Evaluation Test and Wordvane Settings",
    paragraphs: [
      "The first time that you open Wordvane, it offers a short Self-Evaluation Test. Press Alt + V to start it, or Alt + X to skip it. If you skip it, Alt + E on the Wordvane dashboard opens it later.",
      "Read the Get Ready page and press Alt + Right Arrow to begin. You cannot fail: a score under 50 percent makes you a beginner, 50 to 79 percent an intermediate learner, and 80 percent or more an advanced one.",
      "Your level follows your later tests. It goes up after a test with every answer right, and down after one with five or more wrong.",
      "Press Alt + G on the Wordvane dashboard to open the settings. There you can zoom the text, and choose the voice that reads the words, with its pitch, rate and volume. Your screen reader's own voice does not change.",
      "Activate Preview settings to hear a sample, and Save settings to keep your choices. Reset settings brings back the defaults, and Escape closes the window.",
    ],
  },
  {
    id: "course-help--wordvane-practice",
    title: "How to Learn and Practice Spellings",
    paragraphs: [
      "Step 1: On the Course Listing page, open Learn Spellings.",
      "Step 2: Choose a module and then a level, pressing Enter on each.",
      "Step 3: In the dialog that opens, press Alt + L for Learn mode or Alt + T for Test mode. Then choose a chapter.",
      "Step 4: Press Alt + A to hear the word, as often as you need.",
      "Step 5: Press Alt + I and type your answer, or choose one of the options.",
      "Step 6: Press Alt + S to submit it.",
      "Step 7: Listen to the feedback. Alt + Right Arrow continues. In Learn mode, a wrong answer offers Try Again, on Alt + A, and when your tries are used up you are given the spelling letter by letter.",
      "Step 8: After the last question comes your result. Alt + Shift + C returns to the chapters, and Alt + H to the Wordvane dashboard.",
      "You will meet three families of questions:",
    ],
    changes: [
      "Listen and type: a word that you hear, or one whose letters are jumbled.",
      "Fill in: the missing vowels or the missing consonants, one letter in each box.",
      "Choose: the right spelling among several.",
    ],
  },
  {
    id: "course-help--wordvane-shortcuts",
    title: "Important Shortcut Keys for Wordvane",
    shortcuts: [
      ...shortcutsIn(undefined, [
        ["Alt + H", "Go to the Wordvane dashboard"],
        ["Alt + B", "Go back to the previous page"],
        ["F1", "Open the keyboard shortcuts help window"],
      ]),
      ...shortcutsIn("Wordvane dashboard", [
        ["Alt + Q", "Move to the module search field"],
        ["Alt + R", "Open Recent"],
        ["Alt + O", "Open Improvement"],
        ["Alt + U", "Open Suggestion"],
        ["Alt + E", "Open Self Evaluation, if you have not taken it yet"],
        ["Alt + G", "Open the settings"],
      ]),
      ...shortcutsIn("Settings", [["Escape", "Close the settings"]]),
      ...shortcutsIn("Self-evaluation", [
        ["Alt + V", "Start the test"],
        ["Alt + X", "Skip the test"],
        ["Alt + Right Arrow", "Continue from the Get Ready page"],
      ]),
      ...shortcutsIn("Mode dialog", [
        ["Alt + L", "Choose Learn mode"],
        ["Alt + T", "Choose Test mode"],
      ]),
      ...shortcutsIn("Exercise page", [
        ["Alt + A", "Play or pause Wordvane word audio when available"],
        ["Alt + I", "Move the cursor to the answer box"],
        ["Alt + S", "Submit your answer"],
      ]),
      ...shortcutsIn("Feedback", [
        ["Alt + Right Arrow", "Continue to the next question"],
        ["Alt + A", "Try again"],
      ]),
      ...shortcutsIn("Result page", [["Alt + Shift + C", "Go to All Chapters"]]),
    ],
  },
];
