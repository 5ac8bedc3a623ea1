import { isMacOs, isWindows } from "@/exercise/chords/hostSystem";

type ScreenReader = "nvda" | "jaws" | "narrator" | "voiceover" | "orca";

/** A step's usual chord, and the screen readers that have another one. */
type NamedStepKeys = { usual: string } & Partial<Record<ScreenReader, string>>;

/** A chord with Ctrl, for which macOS has Command. */
const command = (key: string): NamedStepKeys => ({
  usual: `Ctrl + ${key}`,
  voiceover: `Meta + ${key}`,
});

const ScreenReaderStepKeys: Record<string, NamedStepKeys> = {
  navigate_desktop: {
    usual: "Meta + D",
    nvda: "Ctrl + Meta + D",
    jaws: "Insert + F3",
    voiceover: "Ctrl + Option + D",
  },
  open_start_menu: {
    usual: "Ctrl + Escape",
    narrator: "Meta",
    voiceover: "Meta + Space",
    orca: "Meta",
  },
  switch_apps: { usual: "Alt + Tab" },
  read_next_item: {
    usual: "ArrowDown",
    narrator: "Caps Lock + ArrowDown",
    voiceover: "Ctrl + Option + ArrowRight",
  },
  read_previous_item: {
    usual: "ArrowUp",
    narrator: "Caps Lock + ArrowUp",
    voiceover: "Ctrl + Option + ArrowLeft",
  },
  open_context_menu: { usual: "Shift + F10", voiceover: "Ctrl + Option + Shift + M" },
  copy: command("C"),
  paste: command("V"),
  select_all: command("A"),
  find: command("F"),
  start_reading: {
    usual: "Insert + ArrowDown",
    narrator: "Caps Lock + M",
    voiceover: "Ctrl + Option + A",
  },
  stop_reading: { usual: "Ctrl" },
  toggle_screen_reader: {
    usual: "Ctrl + Alt + N",
    jaws: "Insert + J",
    narrator: "Ctrl + Meta + Enter",
    voiceover: "Meta + F5",
    orca: "Insert + S",
  },
  minimize_all_apps: { usual: "Meta + M", voiceover: "Meta + Option + M", orca: "Meta + H" },
  count_items: command("A"),
  open_file_explorer: { usual: "Meta + E", voiceover: "Meta + Option + E" },
  launch_launcher: { usual: "Meta", voiceover: "Meta + Space" },
  save_file: command("S"),
  jump_to_location_in_save_file_dialog: command("L"),
};

const ApplicationStepKeys: Record<string, Record<string, NamedStepKeys>> = {
  excel: {
    navigate_cells_up: { usual: "ArrowUp" },
    navigate_cells_down: { usual: "ArrowDown" },
    navigate_cells_left: { usual: "ArrowLeft" },
    navigate_cells_right: { usual: "ArrowRight" },
    edit_cell: { usual: "F2", voiceover: "Meta + U" },
    select_column: command("Space"),
    go_to_cell: command("G"),
    select_all_right: command("Shift + ArrowRight"),
    select_all_down: command("Shift + ArrowDown"),
    select_all_left: command("Shift + ArrowLeft"),
    select_all_up: command("Shift + ArrowUp"),
    data_menu: { usual: "Alt + D", voiceover: "Ctrl + Option + D" },
  },
  word: {
    bold_text: command("B"),
    italicize_text: command("I"),
    underline_text: command("U"),
  },
  browser: {
    open_new_tab: command("T"),
    close_tab: command("W"),
    navigate_next_link: { usual: "Tab" },
  },
};

const NAMED_STEPS = new Map(
  [ScreenReaderStepKeys, ...Object.values(ApplicationStepKeys)].flatMap(
    Object.entries<NamedStepKeys>,
  ),
);

function screenReaderOfThisSystem(): ScreenReader {
  if (isMacOs) return "voiceover";
  return isWindows ? "nvda" : "orca";
}

export function namedStepChord(id: string): string | undefined {
  const keys = NAMED_STEPS.get(id);
  return keys?.[screenReaderOfThisSystem()] ?? keys?.usual;
}
