import type { ReactNode } from "react";
import { VisuallyHidden } from "@/frame/controls/VisuallyHidden";

/** Shows its children, and gives screen readers `as` in their place. */
export function Spoken({ as, children }: { as: string; children: ReactNode }) {
  return (
    <>
      <span aria-hidden>{children}</span>
      <VisuallyHidden>{as}</VisuallyHidden>
    </>
  );
}
