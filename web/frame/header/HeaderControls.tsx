import { Keyboard, ListFilter, LogOut, UserRound } from "lucide-react";
import type { ReactNode, Ref } from "react";
import { useLocation, useNavigate } from "react-router";
import { Button } from "@/frame/controls/Button";
import { IconButton } from "@/frame/controls/IconButton";
import { useKeyboardHelp } from "@/frame/keyboard-help/keyboardHelpContext";
import { profilePathsFor } from "@/frame/routing/paths";
import { ShortcutTooltip } from "@/frame/shortcuts/ShortcutTooltip";
import { ThemeToggle } from "@/frame/theme/ThemeToggle";
import styles from "./PageHeader.module.css";
import { ProfileMenu } from "./ProfileMenu";

interface HeaderAction {
  label: string;
  onClick: () => void;
  icon?: ReactNode;
  variant?: "primary" | "secondary" | "ghost";
  className?: string;
}

export interface HeaderControlsProps {
  actions?: readonly HeaderAction[];
  showFilter?: boolean;
  onFilterClick?: () => void;
  filtersActive?: boolean;
  filterOpen?: boolean;
  filterButtonRef?: Ref<HTMLButtonElement>;
  showKeyboardHelp?: boolean;
  showProfile?: boolean;
  onProfileClick?: () => void;
}

export function HeaderControls(props: HeaderControlsProps) {
  const { actions = [], showFilter, showKeyboardHelp, showProfile = true } = props;
  return (
    <>
      {actions.map(({ label, icon, variant = "ghost", onClick, className }) => (
        <Button
          key={label}
          aria-label={label}
          variant={variant}
          size="sm"
          className={className}
          onClick={() => onClick()}
        >
          {icon ?? label}
        </Button>
      ))}
      {showFilter && <FilterButton {...props} />}
      {showKeyboardHelp && <KeyboardHelpButton />}
      <ThemeToggle />
      {showProfile && <AccountMenu {...props} />}
    </>
  );
}

function FilterButton(props: HeaderControlsProps) {
  const { filtersActive, filterOpen = false, filterButtonRef, onFilterClick } = props;
  return (
    <Button
      ref={filterButtonRef}
      variant="secondary"
      size="sm"
      icon={<ListFilter aria-hidden />}
      iconEnd={filtersActive && <span className={styles.filterDot} />}
      aria-label={filtersActive ? "Filter courses, filters active" : "Filter courses"}
      aria-haspopup="dialog"
      aria-expanded={filterOpen}
      className={styles.filter}
      onClick={() => onFilterClick?.()}
    >
      Filter
    </Button>
  );
}

function KeyboardHelpButton() {
  const help = useKeyboardHelp();
  return (
    <ShortcutTooltip content="Keyboard Shortcuts (F1)" exposeShortcutToScreenReader>
      <IconButton
        icon={<Keyboard />}
        label="Keyboard shortcuts"
        aria-haspopup="dialog"
        onClick={help?.openKeyboardHelp}
      />
    </ShortcutTooltip>
  );
}

function AccountMenu({ onProfileClick }: HeaderControlsProps) {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const openProfile = onProfileClick ?? (() => navigate(profilePathsFor(pathname).profile));
  return (
    <ProfileMenu
      trigger={<IconButton icon={<UserRound />} label="Profile menu" />}
      items={[
        {
          id: "profile",
          type: "action",
          label: "Profile",
          icon: <UserRound />,
          onSelect: openProfile,
        },
        {
          id: "logout",
          type: "logout",
          label: "Logout",
          icon: <LogOut />,
          variant: "danger",
          separator: true,
        },
      ]}
    />
  );
}
