import { Inbox } from "lucide-react";
import { type ReactNode, useEffect, useRef } from "react";
import { Button } from "@/frame/controls/Button";
import { EmptyState } from "@/frame/controls/EmptyState";
import { focusOnArrival } from "@/spelling/controls/arrivalFocus";
import layout from "@/spelling/controls/layout.module.css";
import { Trail } from "@/spelling/controls/Trail";
import { useSpellingKeys } from "@/spelling/controls/useSpellingKeys";
import { useCourseLabels } from "@/spelling/workflow/useCourseLabels";

export interface SubViewProps {
  /** Returns to the dashboard. */
  onClose: () => void;
}

interface SubViewFrameProps extends SubViewProps {
  name: string;
  /** Shown in place of everything else when there are no cards. */
  emptyText?: string;
  children: ReactNode[];
}

export function SubViewFrame({ name, emptyText, onClose, children: cards }: SubViewFrameProps) {
  const labels = useCourseLabels();
  const frame = useRef<HTMLDivElement>(null);
  useEffect(() => focusOnArrival(() => frame.current?.querySelector("h2")), []);
  useSpellingKeys([{ key: "h", handler: onClose }]);

  return (
    <div ref={frame} className={layout.stack}>
      {emptyText && cards.length === 0 ? (
        <EmptyState icon={<Inbox />} title={emptyText}>
          <Button aria-keyshortcuts="Alt+H" onClick={onClose}>
            {labels.goToDashboard}
          </Button>
        </EmptyState>
      ) : (
        <>
          <Trail steps={[{ title: labels.dashboard, go: onClose }, { title: name }]} />
          <h2>{name}</h2>
          <ul className={layout.cards}>{cards}</ul>
        </>
      )}
    </div>
  );
}
