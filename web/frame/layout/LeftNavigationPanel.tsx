import { PanelLeftClose, PanelLeftOpen } from "lucide-react";
import { lazy, Suspense, useRef } from "react";
import logo from "@/assets/brand/logo.svg";
import { IconButton } from "@/frame/controls/IconButton";
import { classNames } from "@/frame/styles/classNames";
import styles from "./LeftNavigationPanel.module.css";
import { MENU_ID } from "./layoutContext";
import { NavigationEntries } from "./NavigationEntries";
import { useFocusHandover } from "./useFocusHandover";
import type { Sidebar } from "./useSidebar";

// Only a narrow window has it, and with it comes the dialog library, which no first screen uses.
const NavigationMenu = lazy(async () => ({
  default: (await import("./NavigationMenu")).NavigationMenu,
}));

export function LeftNavigationPanel(sidebar: Sidebar) {
  return sidebar.isMobile ? (
    <Suspense>
      <NavigationMenu {...sidebar} />
    </Suspense>
  ) : (
    <Column {...sidebar} />
  );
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
        {!collapsed && <img src={logo} alt="Tovali 2.0 Logo" className={styles.logo} />}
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
