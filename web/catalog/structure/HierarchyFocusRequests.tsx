import { createContext, type ReactNode, use, useMemo, useState } from "react";
import type { StructureTarget } from "./structureTarget";

interface FocusRequests {
  /** A new object for every request, also for the same target. */
  pending: StructureTarget | null;
  requestFocus(target: StructureTarget): void;
  clearPending(): void;
}

const Context = createContext<FocusRequests | null>(null);

/** Holds the wish to focus a block of the hierarchy view, which may not have loaded yet. */
export function HierarchyFocusRequests({ children }: { children: ReactNode }) {
  const [pending, setPending] = useState<StructureTarget | null>(null);
  const requests = useMemo(
    (): FocusRequests => ({
      pending,
      requestFocus: ({ kind, id }) => setPending({ kind, id }),
      clearPending: () => setPending(null),
    }),
    [pending],
  );
  return <Context value={requests}>{children}</Context>;
}

/** Null on a page that has no hierarchy view. */
export function useHierarchyFocusRequests(): FocusRequests | null {
  return use(Context);
}
