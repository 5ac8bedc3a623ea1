import { render } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";

const FRAME = 16;
const READY = 800;

const wait = (ms: number) => vi.advanceTimersByTime(ms);
const polite = () => document.querySelector("[role=status]")?.textContent;
const assertive = () => document.querySelector("[role=alert]")?.textContent;

/** A page that has just loaded. */
async function load() {
  vi.resetModules();
  const { LiveAnnouncer } = await import("./LiveAnnouncer");
  return { ...(await import("./announce")), mount: () => render(<LiveAnnouncer />) };
}

async function loadAndSettle() {
  const page = await load();
  page.mount();
  wait(READY);
  return page;
}

/** Each text that the polite region takes from now on, the empty one included. */
function politeTexts(duration: number) {
  const texts = [polite()];
  for (let time = 0; time < duration; time++) {
    wait(1);
    if (polite() !== texts.at(-1)) texts.push(polite());
  }
  return texts;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

test("keeps early messages: urgent ones until it mounts, polite ones until the page is ready", async () => {
  const { announce, announceCoalesced, mount } = await load();
  announceCoalesced("title", "Old title");
  announce("Urgent", "assertive");
  announceCoalesced("title", "New title");
  mount();

  wait(READY - 1);
  expect([polite(), assertive()]).toEqual(["", "Urgent"]);
  wait(1 + FRAME);
  expect(polite()).toBe("New title");
});

test.each([
  { length: 10, readFor: 1200, shownFor: 5000 },
  { length: 50, readFor: 4500, shownFor: 5000 },
  { length: 200, readFor: 8000, shownFor: 8000 },
])("reads $length characters for $readFor ms", async ({ length, readFor, shownFor }) => {
  const { announce } = await loadAndSettle();
  const onComplete = vi.fn();
  announce("x".repeat(length), "polite", onComplete);
  vi.advanceTimersToNextFrame();

  wait(readFor - 1);
  expect(onComplete).not.toHaveBeenCalled();
  expect(polite()).not.toBe("");
  wait(1);
  expect(onComplete).toHaveBeenCalledOnce();
  wait(shownFor - readFor);
  expect(polite()).toBe("");
});

test("reads in turn, repeats audibly, coalesces in place and survives a failing callback", async () => {
  const { announce, announceCoalesced } = await loadAndSettle();
  announceCoalesced("title", "First");
  announceCoalesced("title", "Second");
  announce("Saved", "polite", () => {
    throw new Error("faulty");
  });
  announce("Saved");
  announceCoalesced("title", "Third");
  announceCoalesced("title", " ");

  expect(politeTexts(4000).join("|")).toBe("|First||Third||Saved||Saved");
});

test("a cleared key cuts its message short and drops the waiting one", async () => {
  const { announce, announceCoalesced, clearAnnouncement } = await loadAndSettle();
  announceCoalesced("loading", "Loading");
  announceCoalesced("loading", "Still loading");
  announce("Loaded");
  wait(FRAME);
  clearAnnouncement("loading");

  expect(politeTexts(1500)).toEqual(["", "Loaded"]);
});

test("an assertive message interrupts, and the one it replaces never completes", async () => {
  const { announce } = await loadAndSettle();
  const completed: string[] = [];
  announce("Background");
  announce("Wrong", "assertive", () => completed.push("Wrong"));
  wait(500);
  announce("Right", "assertive", () => completed.push("Right"));
  wait(FRAME + 1200);

  expect([polite(), assertive(), completed]).toEqual(["Background", "Right", ["Right"]]);
});
