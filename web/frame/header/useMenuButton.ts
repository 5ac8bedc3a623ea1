import {
  type FocusEvent,
  type KeyboardEvent,
  useCallback,
  useEffect,
  useRef,
  useState,
} from "react";

/** Opening, closing and arrow keys for a box that holds a trigger button followed by its menu. */
export function useMenuButton() {
  const [isOpen, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  const close = useCallback(() => {
    // A focused item is about to vanish, and would take the focus with it.
    if (box.current?.contains(document.activeElement)) box.current.querySelector("button")?.focus();
    setOpen(false);
  }, []);

  useEffect(() => {
    if (!isOpen) return;
    const listening = new AbortController();
    const { signal } = listening;
    const isOutside = ({ target }: Event) =>
      target instanceof Node && !box.current?.contains(target);
    document.addEventListener("mousedown", (event) => isOutside(event) && close(), { signal });
    document.addEventListener("keydown", (event) => event.key === "Escape" && close(), { signal });
    return () => listening.abort();
  }, [isOpen, close]);

  function onKeyDown(event: KeyboardEvent<HTMLElement>) {
    if (!isOpen || (event.key !== "ArrowDown" && event.key !== "ArrowUp")) return;
    event.preventDefault();
    const items = [...event.currentTarget.querySelectorAll<HTMLElement>("[role='menuitem']")];
    if (event.key === "ArrowUp") items.reverse();
    const current = items.findIndex((item) => item.matches(":focus"));
    items[(current + 1) % items.length]?.focus();
  }

  function onBlur({ currentTarget, relatedTarget }: FocusEvent<HTMLElement>) {
    if (relatedTarget && !currentTarget.contains(relatedTarget)) setOpen(false);
  }

  return {
    isOpen,
    toggle: () => setOpen(!isOpen),
    close,
    boxProps: { ref: box, onKeyDown, onBlur },
  };
}
