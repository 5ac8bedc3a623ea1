import { X } from "lucide-react";
import { Dialog, Modal, ModalOverlay } from "react-aria-components";
import logo from "@/assets/brand/logo.svg";
import { IconButton } from "@/frame/controls/IconButton";
import { markAsModal } from "@/frame/dialog/Dialog";
import styles from "./LeftNavigationPanel.module.css";
import { MENU_ID } from "./layoutContext";
import { NavigationEntries } from "./NavigationEntries";
import type { Sidebar } from "./useSidebar";

/** The header's menu button opens the sidebar's entries in this, in a narrow window. */
export function NavigationMenu({ isMenuOpen, setMenuOpen }: Sidebar) {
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
            <img src={logo} alt="Tovali 2.0 Logo" className={styles.logo} />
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
