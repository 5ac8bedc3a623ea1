import { type ReactNode, useMemo } from "react";
import { useLocation } from "react-router";
import { LoadingIndicator } from "@/frame/controls/LoadingIndicator";
import { TemplateCourseScope } from "@/frame/course-flow/TemplateCourseScope";
import { useCourseFlow } from "@/frame/course-flow/useCourseFlow";
import { CONTENT_ID, MAIN_REGION_ID } from "@/frame/focus/pageFocus";
import { stripBrandPrefix } from "@/frame/page/pageTitles";
import { PreviewBanner } from "@/frame/preview/PreviewBanner";
import { isPublicAuthPath } from "@/frame/routing/paths";
import { classNames } from "@/frame/styles/classNames";
import { TemplateCourseActionBar } from "@/frame/template-course/TemplateCourseActionBar";
import { CourseNavigationProvider } from "@/state/template-course/CourseNavigationProvider";
import { useUser } from "@/state/user/UserProvider";
import { LeftNavigationPanel } from "./LeftNavigationPanel";
import { type Layout, LayoutContext } from "./layoutContext";
import { mainRegionName } from "./mainRegionName";
import styles from "./PageLayout.module.css";
import { usePageChange } from "./usePageChange";
import { usePageTitle } from "./usePageTitle";
import { useSidebar } from "./useSidebar";

interface PageLayoutProps {
  /** The window's title, also announced when the page opens. */
  title?: string;
  /** Usually a `PageHeader`. */
  topbar?: ReactNode;
  /** Shows the action bar of template courses. */
  showBottomActionsPanel?: boolean;
  noLeftPanel?: boolean;
  mainAriaLabel?: string;
  /** Replaces the content area's padding; an empty text leaves it without any. */
  contentClassName?: string;
  /** For pages shown to anybody: no wait for the session, and no following of the course. */
  skipAuthCheck?: boolean;
  /** The bare frame of the account screens, which their own paths get anyway. */
  authShellLayout?: boolean;
  children?: ReactNode;
}

/** The frame of every screen. */
export function PageLayout(props: PageLayoutProps) {
  const { title, topbar, noLeftPanel, skipAuthCheck, contentClassName = styles.padded } = props;
  const { pathname } = useLocation();
  const { userState } = useUser();
  const sidebar = useSidebar(pathname);
  const announcedTitle = title?.trim() ? stripBrandPrefix(title) : undefined;

  usePageTitle(title);
  usePageChange(pathname, announcedTitle);
  useCourseFlow(!skipAuthCheck);

  const { isMobile, isMenuOpen, setMenuOpen } = sidebar;
  const layout = useMemo<Layout>(
    () => ({
      showMobileMenuButton: isMobile && !noLeftPanel,
      isMobileMenuOpen: isMenuOpen,
      openMobileMenu: () => setMenuOpen(true),
    }),
    [isMobile, noLeftPanel, isMenuOpen, setMenuOpen],
  );

  const isPublic = isPublicAuthPath(pathname);
  if (userState.matches("authenticating") && !isPublic && !skipAuthCheck) {
    return <LoadingIndicator fullScreen message="Loading..." />;
  }

  const isAccountFrame =
    props.authShellLayout || isPublic || pathname === "/course-creator-unavailable";
  return (
    <CourseNavigationProvider>
      <LayoutContext value={layout}>
        <div className={classNames(styles.page, !isAccountFrame && styles.shell)}>
          <PreviewBanner />
          <div className={styles.row}>
            {!noLeftPanel && <LeftNavigationPanel {...sidebar} />}
            <div className={styles.column}>
              <main
                id={MAIN_REGION_ID}
                aria-label={mainRegionName({ ...props, pathname, isAccountFrame, announcedTitle })}
                className={styles.main}
              >
                {topbar && <div>{topbar}</div>}
                <div
                  id={CONTENT_ID}
                  className={classNames(styles.content, !isAccountFrame && contentClassName)}
                >
                  <TemplateCourseScope>{props.children}</TemplateCourseScope>
                </div>
              </main>
              {props.showBottomActionsPanel && (
                // biome-ignore lint/a11y/useAriaPropsSupportedByRole: outside <main> it is a landmark
                <footer aria-label="Bottom action bar" className={styles.footer}>
                  <TemplateCourseActionBar id="bottomActionBar" />
                </footer>
              )}
            </div>
          </div>
        </div>
      </LayoutContext>
    </CourseNavigationProvider>
  );
}
