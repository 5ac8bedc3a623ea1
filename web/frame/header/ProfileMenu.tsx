import {
  type ComponentProps,
  cloneElement,
  Fragment,
  type ReactElement,
  type ReactNode,
} from "react";
import { useNavigate } from "react-router";
import { classNames } from "@/frame/styles/classNames";
import { useUser } from "@/state/user/UserProvider";
import styles from "./ProfileMenu.module.css";
import { useMenuButton } from "./useMenuButton";

type ProfileMenuItem = {
  id: string;
  label: string;
  icon?: ReactNode;
  variant?: "danger";
  /** Draws a line above the item. */
  separator?: boolean;
} & (
  | { type: "action"; onSelect: () => void }
  | { type: "link"; href: string }
  | { type: "logout" }
);

interface ProfileMenuProps {
  trigger: ReactElement<ComponentProps<"button">>;
  items: readonly ProfileMenuItem[];
  className?: string;
}

export function ProfileMenu({ trigger, items, className }: ProfileMenuProps) {
  const { isOpen, toggle, close, boxProps } = useMenuButton();
  const { context: userActor } = useUser();
  const navigate = useNavigate();

  function choose(item: ProfileMenuItem) {
    close();
    if (item.type === "action") return item.onSelect();
    if (item.type === "link") return navigate(item.href);
    userActor.send({ type: "LOGOUT" });
    return navigate("/login", {
      state: { successMessage: "You have been logged out successfully." },
    });
  }

  return (
    <div {...boxProps} className={classNames(styles.box, className)}>
      {cloneElement(trigger, {
        "aria-haspopup": "menu",
        "aria-expanded": isOpen,
        onClick(event) {
          event.stopPropagation();
          toggle();
          trigger.props.onClick?.(event);
        },
      })}
      {isOpen && (
        <div role="menu" aria-label="Profile menu" className={styles.menu}>
          {items.map((item, index) => (
            <Fragment key={item.id}>
              {item.separator && index > 0 && <hr className={styles.separator} />}
              <button
                type="button"
                role="menuitem"
                className={classNames(styles.item, item.variant === "danger" && styles.danger)}
                onClick={() => choose(item)}
              >
                {item.icon}
                {item.label}
              </button>
            </Fragment>
          ))}
        </div>
      )}
    </div>
  );
}
