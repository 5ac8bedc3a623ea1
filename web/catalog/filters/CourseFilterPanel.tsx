import { X } from "lucide-react";
import { type RefObject, useEffect, useEffectEvent, useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { CourseFilters } from "@/data/records/coursePayload";
import { announce } from "@/frame/announcer/announce";
import { Button } from "@/frame/controls/Button";
import { IconButton } from "@/frame/controls/IconButton";
import { Choice } from "@/frame/forms/Choice";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./CourseFilterPanel.module.css";
import {
  ALL,
  FILTER_CATEGORIES,
  normaliseFilters,
  selectionOf,
  toggleOption,
} from "./courseFilters";
import { useAnchoredPosition } from "./useAnchoredPosition";
import { useFilterKeys } from "./useFilterKeys";

interface CourseFilterPanelProps {
  isOpen: boolean;
  /** The button that opens the panel; the host gives it the focus back. */
  anchorRef: RefObject<HTMLElement | null>;
  appliedFilters: CourseFilters;
  onApply(filters: CourseFilters): void;
  onClose(): void;
}

/** A non-modal dialog for choosing screen readers, operating systems and languages. */
export function CourseFilterPanel(props: CourseFilterPanelProps) {
  return props.isOpen && createPortal(<OpenPanel {...props} />, document.body);
}

function OpenPanel({ anchorRef, appliedFilters, onApply, onClose }: CourseFilterPanelProps) {
  const { t } = useTranslation("dashboard");
  const id = useId();
  const panel = useRef<HTMLDivElement>(null);
  const position = useAnchoredPosition(anchorRef);
  const [selection, setSelection] = useState(() => selectionOf(appliedFilters));
  const apply = () => onApply(normaliseFilters(selection));
  const { category, setCategory, onTabKey, onOptionKey } = useFilterKeys(panel, {
    onClose,
    onApply: apply,
    onOptionsSwitched: (next) => announce(`${t(`filter.${next.id}`)}, ${t("filter.all")}`),
  });
  const { field } = category;

  const onMouseDown = useEffectEvent((event: MouseEvent) => {
    const isInside = (element: EventTarget) =>
      [panel.current, anchorRef.current].some((own) => own === element);
    if (!event.composedPath().some(isInside)) onClose();
  });
  useEffect(() => {
    panel.current?.querySelector<HTMLElement>('[role="tab"]')?.focus();
    document.addEventListener("mousedown", onMouseDown);
    return () => document.removeEventListener("mousedown", onMouseDown);
  }, []);

  function clear() {
    setSelection(selectionOf({}));
    onApply({});
  }

  return (
    <div ref={panel} role="dialog" aria-labelledby={id} className={styles.panel} style={position}>
      <div className={styles.head}>
        <h2 id={id}>{t("filter.title")}</h2>
        <ShortcutTooltip content={`${t("filter.close")} (Escape)`}>
          <IconButton
            icon={<X />}
            label={t("filter.close")}
            variant="transparent"
            onClick={onClose}
          />
        </ShortcutTooltip>
      </div>
      <p id={`${id}-help`} hidden>
        {t("filter.help")}
      </p>
      <div
        role="tablist"
        aria-orientation="vertical"
        aria-label={t("filter.categories")}
        aria-describedby={`${id}-help`}
        className={styles.tabs}
      >
        {FILTER_CATEGORIES.map((tab) => (
          <button
            key={tab.id}
            id={`${id}-${tab.id}`}
            type="button"
            role="tab"
            aria-selected={tab === category}
            aria-controls={`${id}-options`}
            tabIndex={tab === category ? 0 : -1}
            onClick={() => setCategory(tab)}
            onKeyDown={onTabKey}
          >
            {t(`filter.${tab.id}`)}
          </button>
        ))}
      </div>
      <div id={`${id}-options`} role="tabpanel" aria-labelledby={`${id}-${category.id}`}>
        <fieldset key={category.id} className={styles.options}>
          <legend className="sr-only">{t(`filter.${category.id}`)}</legend>
          {[{ value: ALL, label: t("filter.all") }, ...category.options].map(({ value, label }) => (
            <Choice
              key={value}
              type="checkbox"
              name={`course-filter-${category.id}`}
              checked={selection[field].includes(value)}
              onChange={() =>
                setSelection({ ...selection, [field]: toggleOption(selection[field], value) })
              }
              onKeyDown={onOptionKey}
            >
              {label}
            </Choice>
          ))}
        </fieldset>
      </div>
      <div className={styles.foot}>
        <Button data-clear-selection variant="secondary" onClick={clear} onKeyDown={onOptionKey}>
          {t("filter.clear")}
        </Button>
        <Button onClick={apply}>{t("filter.apply")}</Button>
      </div>
    </div>
  );
}
