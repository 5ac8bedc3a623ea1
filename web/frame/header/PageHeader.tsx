import { Menu } from "lucide-react";
import { type ReactNode, type Ref, useContext, useRef } from "react";
import { Badge, type BadgeVariant } from "@/frame/controls/Badge";
import { IconButton } from "@/frame/controls/IconButton";
import { type Layout, LayoutContext, MENU_ID } from "@/frame/layout/layoutContext";
import { useFocusHandover } from "@/frame/layout/useFocusHandover";
import { classNames } from "@/frame/styles/classNames";
import { HeaderBackButton, type HeaderBackButtonProps } from "./HeaderBackButton";
import { HeaderControls, type HeaderControlsProps } from "./HeaderControls";
import { HeaderSearch, type HeaderSearchProps } from "./HeaderSearch";
import styles from "./PageHeader.module.css";

export interface PageHeaderProps extends HeaderControlsProps {
  /** Refers to the title. */
  ref?: Ref<HTMLHeadingElement>;
  title?: string;
  /** Spoken before the title. */
  screenReaderPrefix?: string;
  headingDescribedBy?: string;
  backButton?: HeaderBackButtonProps;
  /** Goes before the back button's own `onClick`. */
  onBackClick?: () => void;
  badge?: { label: string; variant?: BadgeVariant; className?: string };
  breadcrumb?: ReactNode;
  search?: HeaderSearchProps;
  /** Replaces the back button, the title and the badge. */
  leftContent?: ReactNode;
  /** Replaces the search form. */
  centerContent?: ReactNode;
  /** Replaces all the controls at the end. */
  rightContent?: ReactNode;
  className?: string;
}

/** The toggle of the sidebar, which a wide window shows in place of this button. */
const sidebarToggle = () =>
  document.getElementById(MENU_ID)?.querySelector<HTMLElement>("button") ?? null;

function MenuButton({ isMobileMenuOpen, openMobileMenu }: Layout) {
  const button = useRef<HTMLButtonElement>(null);
  useFocusHandover(button, sidebarToggle);
  return (
    <IconButton
      ref={button}
      icon={<Menu />}
      label="Open navigation menu"
      aria-controls={MENU_ID}
      aria-expanded={isMobileMenuOpen}
      onClick={openMobileMenu}
    />
  );
}

export function PageHeader(props: PageHeaderProps) {
  const { leftContent, centerContent, rightContent, search, breadcrumb, className } = props;
  const layout = useContext(LayoutContext);
  const center = centerContent ?? (search && <HeaderSearch {...search} />);

  return (
    // biome-ignore lint/a11y/useAriaPropsSupportedByRole: screen readers do read a header's label
    <header aria-label="Page header" className={classNames(styles.header, className)}>
      <div className={styles.row}>
        <div className={styles.start}>
          {layout?.showMobileMenuButton && <MenuButton {...layout} />}
          {leftContent ?? <Heading {...props} />}
        </div>
        {center && <div className={styles.center}>{center}</div>}
        <div className={styles.end}>{rightContent ?? <HeaderControls {...props} />}</div>
      </div>
      {breadcrumb}
    </header>
  );
}

function Heading(props: PageHeaderProps) {
  const { title, screenReaderPrefix, backButton, onBackClick, badge } = props;
  return (
    <>
      {backButton && (
        <HeaderBackButton {...backButton} onClick={onBackClick ?? backButton.onClick} />
      )}
      {title && (
        <h1
          ref={props.ref}
          tabIndex={-1}
          aria-label={screenReaderPrefix ? `${screenReaderPrefix}. ${title}` : undefined}
          aria-describedby={props.headingDescribedBy}
          className={styles.title}
        >
          {title}
        </h1>
      )}
      {badge && (
        <Badge variant={badge.variant} className={classNames(styles.badge, badge.className)}>
          {badge.label}
        </Badge>
      )}
    </>
  );
}
