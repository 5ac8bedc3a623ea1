import { AxeBuilder } from "@axe-core/playwright";
import { expect, type Locator, type Page } from "@playwright/test";
import { Announcements, watchLiveRegions } from "./announcements.ts";
import type { Account, LocalServer } from "./localServer.ts";
import type { StandInShell } from "./standInShell.ts";

const MAX_TAB_STOPS = 200;
const THEMES = ["light", "dark"] as const;

/** The application as a learner meets it: keys go in, words come out. */
export class AppDriver {
  private readonly announcements = new Announcements();
  /** Everything that live regions have said, oldest first. */
  readonly spoken = this.announcements.spoken;
  /** Every console line. */
  readonly logged: string[] = [];
  private readonly page: Page;
  private readonly server: LocalServer;
  private readonly shell: StandInShell;

  constructor(page: Page, server: LocalServer, shell: StandInShell) {
    this.page = page;
    this.server = server;
    this.shell = shell;
  }

  async install(): Promise<void> {
    this.page.on("console", (line) => this.logged.push(line.text()));
    // Playwright intercepts file choosers only while something listens for them, and turns that on
    // by a message of its own, which a key pressed at once can overtake: a `waitForEvent` begun just
    // before the key would then miss the chooser. Listening throughout keeps them intercepted.
    this.page.on("filechooser", () => {});
    await this.page.exposeFunction("reportSpeech", (text: string) => this.spoken.push(text));
    await this.page.addInitScript(watchLiveRegions);
  }

  /** Starts the page afresh at a route, as a start of the program does. Stored data stays. */
  async start(route = "/"): Promise<void> {
    if (this.page.url() !== "about:blank") await this.page.evaluate(() => sessionStorage.clear());
    await this.page.goto("about:blank");
    await this.page.goto(`/#${route}`);
  }

  /** Starts with an account's token stored, so that no sign-in screen shows. */
  async startAs(account: Account, route = "/"): Promise<void> {
    this.shell.store.set("auth_token", await this.server.tokenFor(account));
    await this.start(route);
  }

  async press(...keys: string[]): Promise<void> {
    for (const key of keys) await this.page.keyboard.press(key);
  }

  /** Presses Tab until the control has the focus, which also proves that it can be reached. */
  async tabTo(control: Locator): Promise<void> {
    await expect(control).toBeVisible();
    for (let stop = 0; stop < MAX_TAB_STOPS; stop++) {
      const key = await control.evaluate((target) => {
        const focused = document.activeElement ?? document.body;
        if (focused === target) return null;
        const isBehind = focused.compareDocumentPosition(target) & Node.DOCUMENT_POSITION_PRECEDING;
        return isBehind ? "Shift+Tab" : "Tab";
      });
      if (!key) return;
      await this.press(key);
    }
    throw new Error(`Tab never reaches ${control}`);
  }

  async activate(control: Locator, key = "Enter"): Promise<void> {
    await this.tabTo(control);
    await this.press(key);
  }

  /** Replaces a field's text. */
  async typeInto(field: Locator, text: string): Promise<void> {
    await this.tabTo(field);
    await this.press("Control+a", "Delete");
    await this.page.keyboard.type(text);
  }

  /** Waits until a live region says this. Each announcement satisfies one call only. */
  async hears(words: string | RegExp): Promise<void> {
    await this.announcements.hears(words);
  }

  /**
   * Has axe check the screen in both themes. With TOVALI_SCREENSHOTS naming a folder, it also
   * leaves pictures there under `name`.
   */
  async expectAccessible(name: string): Promise<void> {
    const original = await this.page.evaluate(() => document.documentElement.dataset.theme ?? "");
    for (const theme of THEMES) {
      await this.showTheme(theme);
      const folder = process.env.TOVALI_SCREENSHOTS;
      if (folder) await this.page.screenshot({ path: `${folder}/${name}-${theme}.png` });
      const axe = new AxeBuilder({ page: this.page }).setLegacyMode();
      // Only colours differ between the themes.
      if (theme === "dark") axe.withRules("color-contrast");
      const findings = (await axe.analyze()).violations.flatMap(({ id, nodes }) =>
        nodes.map((node) => `${id}: ${node.html.slice(0, 160)}\n${node.failureSummary}`),
      );
      expect(findings, `axe on ${name}, ${theme} theme`).toEqual([]);
    }
    await this.showTheme(original);
  }

  /** Skips to the end of transitions, whose half-way colours would fail the contrast check. */
  private showTheme(theme: string): Promise<void> {
    return this.page.evaluate((name) => {
      document.documentElement.dataset.theme = name;
      document.documentElement.classList.toggle("dark", name === "dark");
      const running = () =>
        document
          .getAnimations()
          .filter((each) => each.playState === "running")
          .filter((each) => Number.isFinite(each.effect?.getComputedTiming().endTime));
      // Finishing a transition of an inherited colour can start one on the children.
      for (let batch = running(); batch.length > 0; batch = running()) {
        for (const animation of batch) animation.finish();
      }
    }, theme);
  }
}
