import { X } from "lucide-react";
import { type ReactNode, type Ref, type RefObject, useEffect, useEffectEvent, useId } from "react";
import { Dialog as AriaDialog, Modal, ModalOverlay } from "react-aria-components";
import { IconButton } from "@/frame/controls/IconButton";
import { focusNow } from "@/frame/focus/moveFocus";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Dialog.module.css";

export interface DialogProps {
  isOpen: boolean;
  /** Called for Escape, the close button and a press outside. Without it none of them closes. */
  onClose?: () => void;
  /** Called once the dialog has left the screen, which may be later than its closing. */
  onClosed?: () => void;
  title: ReactNode;
  /** Stands at the end of the title's row. */
  titleAside?: ReactNode;
  /** Shown first in the body, and read out with the title. */
  description?: ReactNode;
  /** The buttons at the foot, which stay in view while the body scrolls. */
  actions?: ReactNode;
  role?: "dialog" | "alertdialog";
  /** A "drawer" stands at the window's right edge, at full height. */
  size?: "sm" | "md" | "lg" | "xl" | "drawer";
  /** Blurs the page behind, and fades in and out. */
  blurred?: boolean;
  /** Adds a close button of this name beside the title. */
  closeLabel?: string;
  /** Whether the close button shows and says its shortcut, Escape. */
  showCloseShortcut?: boolean;
  closeOnOutsidePress?: boolean;
  /** What takes the focus on opening; the dialog itself by default. */
  initialFocusRef?: RefObject<HTMLElement | null>;
  titleRef?: Ref<HTMLHeadingElement>;
  closeButtonRef?: Ref<HTMLButtonElement>;
  /**
   * Makes the body a tab stop, named as the dialog is, so that long text without controls can be
   * scrolled by keys.
   */
  focusableBody?: boolean;
  id?: string;
  titleId?: string;
  /** The accessible name, where it differs from the title. */
  "aria-label"?: string;
  "aria-describedby"?: string;
  className?: string;
  children?: ReactNode;
}

/** A modal dialog: it holds the focus while open and gives it back to its opener afterwards. */
export function Dialog(props: DialogProps) {
  const { isOpen, onClose, size = "md", closeOnOutsidePress = true, className } = props;
  return (
    <ModalOverlay
      isOpen={isOpen}
      onOpenChange={(open) => open || onClose?.()}
      isDismissable={closeOnOutsidePress && onClose !== undefined}
      isKeyboardDismissDisabled={!onClose}
      className={classNames(styles.overlay, props.blurred && styles.blurred)}
    >
      <Modal className={classNames(styles.panel, styles[size], className)}>
        <DialogContent {...props} />
      </Modal>
    </ModalOverlay>
  );
}

/** The library leaves the attribute out; screen readers and the page's shortcuts look for it. */
export const markAsModal = (dialog: HTMLElement | null) =>
  dialog?.setAttribute("aria-modal", "true");

function DialogContent(props: DialogProps) {
  const { title, description, actions, children, initialFocusRef } = props;
  const ownTitleId = useId();
  const { titleId = ownTitleId } = props;
  const descriptionId = useId();
  const name = props["aria-label"]
    ? { "aria-label": props["aria-label"] }
    : { "aria-labelledby": titleId };
  // A tab stop is spoken by its role and name; without them a screen reader says nothing useful.
  const focusableBody = props.focusableBody && { tabIndex: 0, role: "region", ...name };

  useEffect(() => focusNow(initialFocusRef?.current), [initialFocusRef]);

  const onClosed = useEffectEvent(() => props.onClosed?.());
  useEffect(() => () => onClosed(), []);

  return (
    <AriaDialog
      ref={markAsModal}
      id={props.id}
      role={props.role}
      {...name}
      aria-describedby={props["aria-describedby"] ?? (description ? descriptionId : undefined)}
      className={styles.dialog}
    >
      <div className={styles.head}>
        <h2 ref={props.titleRef} id={titleId} tabIndex={props.titleRef ? -1 : undefined}>
          {title}
        </h2>
        {props.titleAside}
        <CloseButton {...props} />
      </div>
      <div className={styles.body} {...focusableBody}>
        {description && (
          <div id={descriptionId} className={styles.description}>
            {description}
          </div>
        )}
        {children}
      </div>
      {actions && <div className={styles.actions}>{actions}</div>}
    </AriaDialog>
  );
}

function CloseButton({ closeLabel, showCloseShortcut, closeButtonRef, onClose }: DialogProps) {
  if (!closeLabel) return null;
  const button = (
    <IconButton
      ref={closeButtonRef}
      icon={<X />}
      label={closeLabel}
      variant="transparent"
      onClick={() => onClose?.()}
    />
  );
  if (!showCloseShortcut) return button;
  return (
    <ShortcutTooltip content={`${closeLabel} (Escape)`} exposeShortcutToScreenReader>
      {button}
    </ShortcutTooltip>
  );
}
