import { type KeyboardEvent, type RefObject, useEffect, useEffectEvent, useState } from "react";
import { flushSync } from "react-dom";
import { FILTER_CATEGORIES, type FilterCategory } from "./courseFilters";

const ARROW_STEPS: Record<string, number> = {
  ArrowDown: 1,
  ArrowRight: 1,
  ArrowUp: -1,
  ArrowLeft: -1,
};

interface FilterKeyActions {
  onClose(): void;
  onApply(): void;
  /** The focus has gone to the first option of another category without passing its tab. */
  onOptionsSwitched(category: FilterCategory): void;
}

/** The filter panel's keyboard: it owns the selected category and moves the focus. */
export function useFilterKeys(panel: RefObject<HTMLElement | null>, actions: FilterKeyActions) {
  const [category, setCategory] = useState(FILTER_CATEGORIES[0]);
  const position = FILTER_CATEGORIES.indexOf(category);

  /** The selected tab, its options and Clear Selection, in the order of the arrow keys. */
  const stops = () => [
    ...(panel.current?.querySelectorAll<HTMLElement>(
      '[role="tab"][aria-selected="true"], input, [data-clear-selection]',
    ) ?? []),
  ];

  function switchTo(index: number, focus: "tab" | "option") {
    const next = FILTER_CATEGORIES.at(index % FILTER_CATEGORIES.length) ?? category;
    flushSync(() => setCategory(next));
    stops()[focus === "tab" ? 0 : 1]?.focus();
    if (focus === "option") actions.onOptionsSwitched(next);
  }

  const onAnyKey = useEffectEvent((event: globalThis.KeyboardEvent) => {
    const { key, ctrlKey, shiftKey, target } = event;
    const isOnOption = target instanceof HTMLInputElement && panel.current?.contains(target);
    if (key === "Escape") actions.onClose();
    else if (key === "Enter" && ctrlKey) actions.onApply();
    else if (key === "Tab" && ctrlKey) {
      switchTo(position + (shiftKey ? -1 : 1), isOnOption ? "option" : "tab");
    } else return;
    event.preventDefault();
    event.stopPropagation();
  });

  useEffect(() => {
    const listener = (event: globalThis.KeyboardEvent) => onAnyKey(event);
    window.addEventListener("keydown", listener, true);
    return () => window.removeEventListener("keydown", listener, true);
  }, []);

  function onTabKey(event: KeyboardEvent) {
    const step = ARROW_STEPS[event.key];
    const index = step ? position + step : { Home: 0, End: -1 }[event.key];
    if (index === undefined) return;
    event.preventDefault();
    switchTo(index, "tab");
  }

  function onOptionKey(event: KeyboardEvent<HTMLElement>) {
    const step = ARROW_STEPS[event.key];
    if (!step) return;
    event.preventDefault();
    const all = stops();
    all[all.indexOf(event.currentTarget) + step]?.focus();
  }

  return { category, setCategory, onTabKey, onOptionKey };
}
