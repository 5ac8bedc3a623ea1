import { releaseInfo, releaseNotesPdf } from "./documents.ts";
import { type HelpTopic, shortcutsIn } from "./helpTopic.ts";
import { limitations } from "./limitations.ts";

export const releaseNoteTopics: HelpTopic[] = [
  {
    id: "release-notes--overview",
    title: "Overview",
    releaseFacts: [
      { term: "Version", value: releaseInfo.version },
      { term: "Desktop build", value: releaseInfo.build },
      { term: "Release date", value: releaseInfo.releaseDate, dateTime: releaseInfo.releaseDay },
    ],
    paragraphs: [
      "Tovali 2.0 teaches computer skills and spelling by keyboard, with your own screen reader.",
      "You study a chapter, practise it in real programs with spoken guidance, and then test yourself.",
      "Your progress is saved on your computer first, so a lost connection does not end your lesson.",
      "These notes describe what this version does, what it needs and where its limits are. For step-by-step instructions, read the user manual.",
      "Download the PDF to read these notes offline or share them with others.",
    ],
    downloadPdf: releaseNotesPdf,
  },
  {
    id: "release-notes--from-1-to-2",
    title: "Tovali: From 1.0 to 2.0",
    paragraphs: [
      "If you come from version 1.0, this is where to find things in 2.0.",
      "Courses: all of them are on the Course Listing page, with search and filters.",
      "Practice: every chapter with questions offers Learn Mode and Test Mode.",
      "Spelling: Wordvane is part of Tovali, as the course Learn Spellings.",
      "Results: finished attempts are kept under Attempt History in the navigation.",
      "Your details: Profile Settings holds your personal details and your language.",
      "Updates: Tovali tells you when there is a new version, and installs it when you agree.",
    ],
  },
  {
    id: "release-notes--accessible-learning",
    title: "Accessible Computer Skills Learning",
    paragraphs: [
      "Tovali is made to be used without seeing the screen.",
      "Keyboard: Tab and Shift + Tab reach the controls, and Enter or Space activates them.",
      "Shortcuts: a button that has a shortcut says so after its name.",
      "Shortcut list: F1 opens it from any page.",
      "New pages: the title is announced, and the focus moves to where you should begin.",
      "Headings: pages are divided by headings, so your screen reader's heading keys work.",
      "Landmarks: the navigation and the main content are named regions.",
      "Trees: the course structure and the help topics follow the arrow keys, and F6 moves between a tree and its content.",
      "Dialogs: the focus stays inside a dialog until you close it, and then returns to where you were.",
      "Forms: every field has a label, and a mistake is explained in words.",
      "Answers: in Learn Mode you are told at once whether an answer is right.",
      "Long tasks: downloads and updates announce how they end.",
      "Real programs: you practise in the same programs that you will use at work or in class.",
      "Guided mode: each step is spoken, even while another program is in front.",
      "Your own pace: no question has a time limit.",
      "Low vision: a button in the page header switches between light and dark mode.",
      "Motion: animations stop when your computer is set to reduce them.",
      "Languages: the main learner screens come in English, Hindi, Tamil and Kannada.",
    ],
  },
  {
    id: "release-notes--course-discovery",
    title: "Course Discovery and Search",
    paragraphs: [
      "The Course Listing page shows the courses that are available to you, and your progress in those that you have begun.",
      "Ctrl + E moves to the search field.",
      "Search finds courses, modules, sub-modules and chapters, and announces how many it found.",
      "Open a result to go straight to it. Clear search brings the whole list back.",
      "Filter courses narrows the list by screen reader, operating system and language. Choose what you need and activate Apply filter.",
      "Search works offline. Filters need an internet connection.",
    ],
  },
  {
    id: "release-notes--offline-learning",
    title: "Offline Learning",
    paragraphs: [
      "Opening a course downloads its practice files. For a large course, activate Download in background and do something else meanwhile. After that, you can read its chapters and answer its exercises without a connection.",
      "Your answers are saved on your computer, and are sent to your account by themselves when you are online again.",
    ],
  },
  {
    id: "release-notes--course-structure",
    title: "Course Structure",
    paragraphs: [
      "Courses are all built the same way.",
      "A course covers one subject, and says what you will learn.",
      "A module covers one part of the subject, and has a goal and a duration.",
      "A sub-module divides a large module. Not every module has them.",
      "A chapter is one lesson, with its study materials.",
      "An exercise is the set of questions at the end of a chapter.",
      "The course structure tree lists the modules and chapters. F6 moves between it and the content.",
      "Continue learning, on Alt + C, opens the chapter where you stopped.",
    ],
  },
  {
    id: "release-notes--chapter-experience",
    title: "Chapter Learning Experience",
    paragraphs: [
      "The Chapter Overview gives the goal, and anything that you should know first.",
      "Study Materials holds the texts to read, and documents that you can open or download.",
      "Videos, where a chapter has them, play inside Tovali.",
      "The Exercise section says how often you have attempted the chapter, and offers both modes.",
      "During an exercise, View Resources, on Alt + V, opens the materials without losing your question.",
    ],
  },
  {
    id: "release-notes--learn-test-mode",
    title: "Learn Mode and Test Mode",
    paragraphs: [
      "Learn Mode, on Alt + L, is for practice. You have three attempts at a question, with feedback after each, and Guided mode for tasks in other programs. You can pause and resume later.",
      "Test Mode, on Alt + T, shows what you know. There is one attempt at each question and there are no hints. Your time is recorded, and you get a score at the end.",
    ],
  },
  {
    id: "release-notes--exercise-types",
    title: "Exercise Types",
    changes: [
      "Single Select Answer — Choose the one right option, or decide between true and false.",
      "Multiple Select Answer — Check every option that is right.",
      "Short Answer — Type a word or a phrase.",
      "Action Based — Do a task in another program. Tovali checks your keys or the file that you saved.",
      "Counted Answer — Count something on the computer and enter the number.",
    ],
  },
  {
    id: "release-notes--exercise-controls",
    title: "Exercise Controls",
    paragraphs: [
      "The buttons for submitting and moving on follow each question, and each has a shortcut.",
      "The shortcuts also work while you are typing an answer.",
      "A skipped question is not lost: you can return to it before you finish.",
    ],
    shortcuts: shortcutsIn(undefined, [
      ["Alt + S", "Submit your answer"],
      ["Alt + O", "Skip for now"],
      ["Alt + N", "Next question"],
      ["Alt + P", "Previous question"],
      ["Alt + Shift + O", "Review skipped questions"],
      ["Alt + F", "Finish the exercise"],
    ]),
  },
  {
    id: "release-notes--results",
    title: "Results and Performance Review",
    paragraphs: [
      "The Score page opens when you finish an exercise.",
      "After a test, it gives your score and the time that you took.",
      "It counts the questions that you got right, got wrong and did not answer. Questions that Tovali cannot check are counted apart, as non-validated.",
      "The review of wrong and missed questions gives your answer, the correct answer and any explanation.",
      "For a task done by keys, it sets your keystrokes beside the ideal ones.",
      "Attempt History, in the navigation, keeps your finished attempts by course.",
      "There, Download PDF saves an attempt's report, which you can keep or send to your trainer.",
    ],
  },
  {
    id: "release-notes--progress-tracking",
    title: "Progress Tracking",
    paragraphs: [
      "Modules tell you whether they are not started, in progress or completed. A course's percentage grows as you finish its chapters in Test Mode; practice in Learn Mode does not change it. Progress belongs to your account, so once it has been sent, it follows you to another computer.",
    ],
  },
  {
    id: "release-notes--wordvane",
    title: "Wordvane",
    paragraphs: [
      "Wordvane, listed as Learn Spellings, has a self-evaluation, five levels of words, badges and its own voice settings. These are its main shortcuts.",
    ],
    shortcuts: [
      ...shortcutsIn(undefined, [["Alt + H", "Go to the Wordvane dashboard"]]),
      ...shortcutsIn("Wordvane dashboard", [
        ["Alt + Q", "Search the modules"],
        ["Alt + R", "Open Recent"],
        ["Alt + O", "Open Improvement"],
        ["Alt + U", "Open Suggestion"],
        ["Alt + G", "Open the settings"],
      ]),
      ...shortcutsIn("Exercise page", [
        ["Alt + A", "Hear the word"],
        ["Alt + I", "Move to the answer box"],
        ["Alt + S", "Submit your answer"],
        ["Alt + Right Arrow", "Continue after the feedback"],
      ]),
    ],
  },
  {
    id: "release-notes--videos",
    title: "Video Tutorials",
    paragraphs: [
      "A chapter's videos are on its page and among the resources of its exercise. Ctrl + 1 to Ctrl + 9 play the first to the ninth video, and Escape closes the player. Videos need an internet connection.",
    ],
  },
  {
    id: "release-notes--account-signin",
    title: "Account and Sign-In",
    paragraphs: [
      "Register with a phone number or an email address, and confirm it with a six-digit code.",
      "Log in with your password, or activate Get OTP for a one-time code. Forgot password lets you set a new password.",
      "Profile menu, in the page header, leads to your profile and to Logout.",
    ],
  },
  {
    id: "release-notes--system-requirements",
    title: "System Requirements and Supported Platforms",
    paragraphs: [
      "Windows — Windows 10/11 (64-bit), 4 GB RAM, 5 GB free storage.",
      "Web view — The Microsoft Edge WebView2 Runtime, which comes with Windows 11.",
      "Screen reader — Tovali does not include one. Use your own, such as NVDA, JAWS or Narrator.",
      "Keyboard and sound — A keyboard, speakers or headphones, and at least one installed Windows voice.",
      "Internet — For registering, logging in, downloading courses, videos and updates.",
      "Other programs — Whichever your course teaches, such as a word processor or a spreadsheet program.",
    ],
  },
  {
    id: "release-notes--known-issues",
    title: "Known Issues and Workarounds",
    paragraphs: limitations,
  },
  {
    id: "release-notes--reporting-issue",
    title: "Reporting an Issue",
    paragraphs: [
      "If something goes wrong, write to the address under Support & Contact, at the end of these notes. Please tell us:",
      `1. Your version of Tovali. This is ${releaseInfo.version}.`,
      "2. Your version of Windows, and the name and version of your screen reader.",
      "3. The course, the chapter and the number of the question.",
      "4. The keys that you pressed, in order.",
      "5. What you expected, and what you heard instead.",
      "6. Whether you were online, and whether it happens every time.",
      "Never send your password or a one-time code.",
    ],
  },
  {
    id: "release-notes--about-wordvane",
    title: "About Wordvane",
    paragraphs: [
      "People who read by listening seldom meet the spelling of a word. Wordvane closes that gap with words from education, daily life and work, which you hear, type and check letter by letter.",
    ],
  },
  {
    id: "release-notes--help-support",
    title: "Help and Support",
    paragraphs: [
      "Help & Support, in the navigation, holds the user manual, these notes and a general guide.",
      "Type in Search help topics to find a topic by its title, and then press Tab to reach the results.",
      "Press Enter to open a topic, and F6 to move between the topics and the text.",
      "The Overview of the manual and that of these notes each have a link that saves a PDF in your Downloads folder.",
      "To reach a person, use the phone number or the email address under Support & Contact, which comes next.",
    ],
  },
];
