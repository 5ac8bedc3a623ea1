import type { ComponentProps, ReactNode } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./EmptyState.module.css";

interface EmptyStateProps extends Omit<ComponentProps<"div">, "title"> {
  icon?: ReactNode;
  title: ReactNode;
  titleAs?: "h1" | "h2" | "h3" | "p";
  description?: ReactNode;
}

/** Stands where a list has nothing to show. Its children are the actions on offer. */
export function EmptyState({
  icon,
  title,
  titleAs: Title = "h2",
  description,
  className,
  children,
  ...rest
}: EmptyStateProps) {
  return (
    <div {...rest} className={classNames(styles.empty, className)}>
      {icon && (
        <span aria-hidden="true" className={styles.icon}>
          {icon}
        </span>
      )}
      <Title className={styles.title}>{title}</Title>
      {description && <p className={styles.description}>{description}</p>}
      {children && <div className={styles.actions}>{children}</div>}
    </div>
  );
}
