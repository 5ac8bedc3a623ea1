import { Info, X } from "lucide-react";
import { type ReactNode, useEffect, useEffectEvent, useId, useRef, useState } from "react";
import { Popover, type PopoverProps } from "react-aria-components";
import { IconButton } from "@/frame/controls/IconButton";
import { focusNow } from "@/frame/focus/moveFocus";
import { classNames } from "@/frame/styles/classNames";
import styles from "./InfoPopover.module.css";

interface InfoPopoverProps {
  heading: string;
  description: string;
  triggerAriaLabel: string;
  icon?: ReactNode;
  placement?: PopoverProps["placement"];
  offset?: number;
  triggerClassName?: string;
  panelClassName?: string;
}

/** An explanation behind an icon button. It is not modal, and only its own controls close it. */
export function InfoPopover(props: InfoPopoverProps) {
  const { icon = <Info />, placement = "bottom", offset = 10 } = props;
  const [isOpen, setOpen] = useState(false);
  const trigger = useRef<HTMLButtonElement>(null);
  const panelId = useId();

  return (
    <>
      <IconButton
        ref={trigger}
        icon={icon}
        label={props.triggerAriaLabel}
        variant="transparent"
        className={props.triggerClassName}
        aria-expanded={isOpen}
        aria-controls={isOpen ? panelId : undefined}
        onClick={() => setOpen(!isOpen)}
      />
      <Popover
        isNonModal
        isOpen={isOpen}
        triggerRef={trigger}
        placement={placement}
        offset={offset}
      >
        <InfoPanel {...props} id={panelId} onClose={() => setOpen(false)} />
      </Popover>
    </>
  );
}

function InfoPanel(props: InfoPopoverProps & { id: string; onClose: () => void }) {
  const { id, heading, description, panelClassName, onClose } = props;
  const closeButton = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLElement>(null);

  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    const isInside = panel.current?.contains(document.activeElement);
    if (!isInside || (event.key !== "Escape" && event.key !== "Tab")) return;
    event.preventDefault();
    event.stopPropagation();
    if (event.key === "Escape") onClose();
    else focusNow(event.target === closeButton.current ? panel.current : closeButton.current);
  });

  useEffect(() => {
    focusNow(panel.current);
    // On the window, ahead of the popover's own listener, which would let Tab out of it.
    const listener = (event: KeyboardEvent) => onKeyDown(event);
    window.addEventListener("keydown", listener, true);
    return () => window.removeEventListener("keydown", listener, true);
  }, []);

  return (
    <section
      ref={panel}
      id={id}
      tabIndex={-1}
      aria-labelledby={`${id}-heading`}
      aria-describedby={`${id}-description`}
      className={classNames(styles.panel, panelClassName)}
    >
      <div className={styles.head}>
        <h3 id={`${id}-heading`}>{heading}</h3>
        <IconButton
          ref={closeButton}
          icon={<X />}
          label="Close"
          size="xs"
          variant="transparent"
          onClick={onClose}
        />
      </div>
      <p id={`${id}-description`}>{description}</p>
    </section>
  );
}
