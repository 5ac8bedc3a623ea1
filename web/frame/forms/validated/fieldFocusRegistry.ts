/** Finds a form's controls by their field names. */
export function createFieldFocusRegistry() {
  const elements = new Map<string, HTMLElement>();
  const get = (name: string) => elements.get(name) ?? null;
  return {
    get,
    register(name: string, element: HTMLElement | null): void {
      if (element) elements.set(name, element);
      else elements.delete(name);
    },
    /** Whether there was such a control. */
    focus(name: string): boolean {
      get(name)?.focus({ preventScroll: true });
      return elements.has(name);
    },
  };
}
