import { PanelLeftClose, PanelLeftOpen, X } from "lucide-react";
import { useRef } from "react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import logo from "@/assets/brand/logo.svg";
import { IconButton } from "@/frame/controls/IconButton";
import { markAsModal } from "@/frame/dialog/Dialog";
import { classNames } from "@/frame/styles/classNames";
import styles from "./LeftNavigationPanel.module.css";
import { MENU_ID } from "./layoutContext";
import { NavigationEntries } from "./NavigationEntries";
import { useFocusHandover } from "./useFocusHandover";
import type { Sidebar } from "./useSidebar";

const LOGO = <img src={logo} alt="Tovali 2.0 Logo" className={styles.logo} />;

export function LeftNavigationPanel(sidebar: Sidebar) {
  return sidebar.isMobile ? <Menu {...sidebar} /> : <Column {...sidebar} />;
}

/** The header's menu button, which opens the same entries in a narrow window. */
const menuButton = () => document.querySelector<HTMLElement>(`[aria-controls="${MENU_ID}"]`);

function Column({ collapsed, toggleCollapsed }: Sidebar) {
  const column = useRef<HTMLElement>(null);
  useFocusHandover(column, menuButton);
  return (
    <nav
      ref={column}
      id={MENU_ID}
      aria-label="Main navigation"
      className={classNames(styles.panel, collapsed && styles.collapsed)}
    >
      <div className={styles.head}>
        {!collapsed && LOGO}
        <IconButton
          icon={collapsed ? <PanelLeftOpen /> : <PanelLeftClose />}
          label={collapsed ? "Expand sidebar" : "Collapse sidebar"}
          variant="transparent"
          className={styles.button}
          onClick={toggleCollapsed}
        />
      </div>
      <NavigationEntries iconsOnly={collapsed} />
    </nav>
  );
}

function Menu({ isMenuOpen, setMenuOpen }: Sidebar) {
  const close = () => setMenuOpen(false);
  return (
    <ModalOverlay
      isOpen={isMenuOpen}
      onOpenChange={setMenuOpen}
      isDismissable
      className={styles.overlay}
    >
      <Modal className={styles.slider}>
        <Dialog
          ref={markAsModal}
          id={MENU_ID}
          aria-label="Navigation menu dialog"
          className={styles.panel}
        >
          <div className={styles.head}>
            {LOGO}
            <IconButton
              autoFocus
              icon={<X />}
              label="Close navigation menu"
              variant="transparent"
              className={styles.button}
              onClick={close}
            />
          </div>
          <nav aria-label="Main navigation">
            <NavigationEntries onNavigate={close} />
          </nav>
        </Dialog>
      </Modal>
    </ModalOverlay>
  );
}
