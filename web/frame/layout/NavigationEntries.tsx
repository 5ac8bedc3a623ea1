import {
  BookOpen,
  History,
  LayoutDashboard,
  Library,
  LifeBuoy,
  type LucideIcon,
  UserRound,
} from "lucide-react";
import { Link, useLocation, useNavigate } from "react-router";
import { CREATOR_ROOT } from "@/data/users/roles";
import { useTranslation } from "@/frame/translations/i18n";
import styles from "./NavigationEntries.module.css";

interface Entry {
  label: string;
  to: string;
  icon: LucideIcon;
}

interface NavigationEntriesProps {
  iconsOnly?: boolean;
  onNavigate?: () => void;
}

const CREATOR_ENTRIES: Entry[] = [
  { label: "Dashboard", to: CREATOR_ROOT, icon: LayoutDashboard },
  { label: "Course Management", to: `${CREATOR_ROOT}/course-management`, icon: Library },
  { label: "Profile Settings", to: `${CREATOR_ROOT}/profile-settings`, icon: UserRound },
];

export function NavigationEntries(props: NavigationEntriesProps) {
  const isCreatorArea = useLocation().pathname.startsWith(CREATOR_ROOT);
  return isCreatorArea ? <CreatorEntries {...props} /> : <LearnerEntries {...props} />;
}

function entryProps({ label, icon: Icon }: Entry, isCurrent: boolean, iconsOnly?: boolean) {
  return {
    className: styles.entry,
    title: iconsOnly ? label : undefined,
    "aria-current": isCurrent ? ("page" as const) : undefined,
    children: (
      <>
        <Icon aria-hidden />
        <span className={iconsOnly ? "sr-only" : undefined}>{label}</span>
      </>
    ),
  };
}

function LearnerEntries({ iconsOnly, onNavigate }: NavigationEntriesProps) {
  const { t } = useTranslation("dashboard");
  const { pathname } = useLocation();
  const entries: Entry[] = [
    { label: t("title"), to: "/", icon: BookOpen },
    { label: "Attempt History", to: "/attempt-history", icon: History },
    { label: t("profileSettings"), to: "/profile", icon: UserRound },
    { label: t("helpAndSupport"), to: "/help-and-support", icon: LifeBuoy },
  ];
  return (
    <ul className={styles.list}>
      {entries.map((entry) => (
        <li key={entry.to}>
          <Link
            to={entry.to}
            onClick={onNavigate}
            {...entryProps(entry, pathname === entry.to, iconsOnly)}
          />
        </li>
      ))}
    </ul>
  );
}

function CreatorEntries({ iconsOnly, onNavigate }: NavigationEntriesProps) {
  const { pathname } = useLocation();
  const navigate = useNavigate();
  const isCurrent = ({ to }: Entry) =>
    to === CREATOR_ROOT ? pathname === to : pathname.startsWith(to);
  return (
    <nav aria-label="Course Creator Navigation">
      <ul className={styles.list}>
        {CREATOR_ENTRIES.map((entry) => (
          <li key={entry.to}>
            <button
              type="button"
              onClick={() => {
                onNavigate?.();
                void navigate(entry.to);
              }}
              {...entryProps(entry, isCurrent(entry), iconsOnly)}
            />
          </li>
        ))}
      </ul>
    </nav>
  );
}
