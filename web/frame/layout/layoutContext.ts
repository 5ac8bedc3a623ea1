import { createContext } from "react";

export const MENU_ID = "menu";

export interface Layout {
  /** The page has a sidebar, and the window is too narrow to show it all the time. */
  showMobileMenuButton: boolean;
  isMobileMenuOpen: boolean;
  openMobileMenu(): void;
}

export const LayoutContext = createContext<Layout | null>(null);
