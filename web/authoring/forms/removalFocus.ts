/** The item before the removed one, or the new first item; none when nothing is left. */
export function focusIndexAfterRemoval(removedIndex: number, remaining: number) {
  if (removedIndex < 0 || remaining <= 0) return undefined;
  return Math.min(Math.max(removedIndex - 1, 0), remaining - 1);
}

export function neighbourId(ids: string[], id: string): string | undefined {
  const index = ids.indexOf(id);
  return index < 0 ? undefined : (ids[index - 1] ?? ids[index + 1]);
}

/** Looks for the element only after the change that is under way has been drawn. */
export function focusSoon(find: () => HTMLElement | null | undefined) {
  setTimeout(() => find()?.focus());
}
