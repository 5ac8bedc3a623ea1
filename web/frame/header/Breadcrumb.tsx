import { ChevronRight } from "lucide-react";
import { Link } from "react-router";
import styles from "./Breadcrumb.module.css";

export interface BreadcrumbItem {
  label: string;
  to?: string;
  /** Runs before the link is followed. */
  onClick?: () => void;
}

interface BreadcrumbProps {
  items: readonly BreadcrumbItem[];
  className?: string;
}

export function Breadcrumb({ items, className }: BreadcrumbProps) {
  if (items.length === 0) return null;
  return (
    <nav aria-label="Breadcrumb" className={className}>
      <ol className={styles.trail}>
        {items.map(({ label, to, onClick }, index) => {
          const isCurrent = index === items.length - 1;
          return (
            <li key={index} className={styles.crumb}>
              {to && !isCurrent ? (
                <Link to={to} onClick={onClick}>
                  {label}
                </Link>
              ) : (
                <span aria-current={isCurrent ? "page" : undefined}>{label}</span>
              )}
              {!isCurrent && <ChevronRight aria-hidden size={14} />}
            </li>
          );
        })}
      </ol>
    </nav>
  );
}
