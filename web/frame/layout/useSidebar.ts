import { useEffect, useState, useSyncExternalStore } from "react";
import { sessionStore } from "@/data/browser/browserStorage";

const COLLAPSED_KEY = "layout.sidebarCollapsed";
const DESKTOP_WIDTH_PX = 1024;
/** Pages that need the room. */
const AUTO_COLLAPSE_PATHS = ["/course", "/chapter", "/exercise", "/score"];

function onResize(listener: () => void) {
  window.addEventListener("resize", listener);
  return () => window.removeEventListener("resize", listener);
}

export type Sidebar = ReturnType<typeof useSidebar>;

/** The sidebar is a column that can collapse in a wide window, and a menu in a narrow one. */
export function useSidebar(pathname: string) {
  const isMobile = useSyncExternalStore(onResize, () => window.innerWidth < DESKTOP_WIDTH_PX);
  const [isMenuOpen, setMenuOpen] = useState(false);
  if (isMenuOpen && !isMobile) setMenuOpen(false);

  const collapsingPath = !isMobile && AUTO_COLLAPSE_PATHS.includes(pathname) ? pathname : null;
  const [collapsed, setCollapsed] = useState(
    () => collapsingPath !== null || sessionStore.read(COLLAPSED_KEY) === "true",
  );
  useEffect(() => {
    if (collapsingPath) setCollapsed(true);
  }, [collapsingPath]);
  useEffect(() => {
    sessionStore.write(COLLAPSED_KEY, String(collapsed));
  }, [collapsed]);

  return {
    isMobile,
    isMenuOpen,
    setMenuOpen,
    collapsed,
    toggleCollapsed: () => setCollapsed(!collapsed),
  };
}
