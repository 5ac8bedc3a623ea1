/** What the release notes and the general guide both warn of. */
export const limitations = [
  "Registering, logging in and the first download of a course need an internet connection. Open a new course once while you are online.",
  "Online videos and the help PDFs cannot be fetched without a connection. The study texts and these help pages are always available.",
  "Leaving a chapter's test discards its answers. Use Learn Mode if you may be interrupted.",
  "An exercise file is checked as it was last saved. Press Ctrl + S before you submit, and keep the file's format, without a password.",
  "A practice file opens in another program, such as a word processor, which must be installed on your computer.",
  "Windows sometimes keeps a newly opened file behind Tovali. Press Alt + Tab to reach it.",
  "Your screen reader or another program may take a shortcut for itself. Move to the button with Tab and press Enter instead.",
  "Help, Wordvane, the guided panel and some other screens are in English, whichever language you choose.",
];
