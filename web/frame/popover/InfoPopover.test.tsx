import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, it, vi } from "vitest";
import { InfoPopover } from "./InfoPopover";

// jsdom has no CSS object, which the popover uses to find the viewport.
vi.stubGlobal("CSS", { escape: (text: string) => text });

it("keeps Tab inside the open panel and gives the focus back on Escape", async () => {
  render(<InfoPopover heading="Why?" description="Because." triggerAriaLabel="More" />);
  await userEvent.keyboard("{Tab}{Enter}");
  const panel = screen.getByRole("region", { name: "Why?", description: "Because." });
  expect(document.activeElement).toBe(panel);

  await userEvent.tab();
  expect(document.activeElement).toBe(screen.getByRole("button", { name: "Close" }));
  await userEvent.tab();
  expect(document.activeElement).toBe(panel);

  await userEvent.keyboard("{Escape}");
  const trigger = screen.getByRole("button", { name: "More", expanded: false });
  await waitFor(() => expect(document.activeElement).toBe(trigger));
});
