import { render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { VideoPlayer } from "./VideoPlayer";

const libraryLoaded = vi.hoisted(() => vi.fn());
vi.mock("react-player", () => {
  libraryLoaded();
  return { default: () => null };
});

// Nor is the player library loaded for it: arriving after the test, it would set state in a page
// that is gone.
test.each(["file:///C:/Windows/System32/calc.exe", "javascript:alert(1)", "media/intro.mp4"])(
  "plays no address but a web one: %s",
  async (url) => {
    const { container } = render(<VideoPlayer url={url} autoPlay />);
    expect((await screen.findByRole("alert")).textContent).toBe("Unable to load video");
    expect(container.querySelector("video, iframe, [src]")).toBeNull();
    await new Promise((settled) => setTimeout(settled));
    expect(libraryLoaded).not.toHaveBeenCalled();
  },
);
