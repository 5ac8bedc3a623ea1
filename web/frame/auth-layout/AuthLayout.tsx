import { ChevronLeft } from "lucide-react";
import type { ReactNode, Ref } from "react";
import logo from "@/assets/brand/logo.svg";
import { IconButton } from "@/frame/controls/IconButton";
import { classNames } from "@/frame/styles/classNames";
import styles from "./AuthLayout.module.css";

interface AuthLayoutProps {
  title?: string;
  subtitle?: ReactNode;
  onBack?: () => void;
  backAriaLabel?: string;
  showBackButton?: boolean;
  /** Centres the content, which then brings its own heading: no title or subtitle is drawn. */
  centered?: boolean;
  showFooter?: boolean;
  headerContent?: ReactNode;
  headingRef?: Ref<HTMLHeadingElement>;
  children?: ReactNode;
}

/** The card on the sign-in picture that all account screens share. */
export function AuthLayout({
  title,
  subtitle,
  onBack,
  backAriaLabel = "Go back",
  showBackButton = true,
  centered = false,
  showFooter = true,
  headerContent,
  headingRef,
  children,
}: AuthLayoutProps) {
  const backButton = showBackButton && onBack && (
    <IconButton
      icon={<ChevronLeft />}
      label={backAriaLabel}
      className={styles.back}
      onClick={() => onBack()}
    />
  );

  return (
    <section className={styles.scene}>
      <img src={logo} alt="" className={styles.logo} />
      <div className={styles.card}>
        <div className={classNames(styles.column, centered && styles.centered)}>
          {centered ? (
            backButton
          ) : (
            <>
              <div className={styles.titleRow}>
                {backButton}
                {title && (
                  <h1
                    ref={headingRef}
                    tabIndex={headingRef ? -1 : undefined}
                    className={styles.title}
                  >
                    {title}
                  </h1>
                )}
              </div>
              {subtitle && <p className={styles.subtitle}>{subtitle}</p>}
            </>
          )}
          {headerContent}
          <div className={styles.content}>{children}</div>
        </div>
        {showFooter && (
          <p className={styles.footer}>Tovali 2.0 · Learn by listening, master by doing</p>
        )}
      </div>
    </section>
  );
}
