import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { VideoPlayer } from "./VideoPlayer";

test.each(["file:///C:/Windows/System32/calc.exe", "javascript:alert(1)", "media/intro.mp4"])(
  "plays no address but a web one: %s",
  async (url) => {
    const { container } = render(<VideoPlayer url={url} autoPlay />);
    expect((await screen.findByRole("alert")).textContent).toBe("Unable to load video");
    expect(container.querySelector("video, iframe, [src]")).toBeNull();
  },
);
