import type { ReactNode } from "react";
import layout from "@/authoring/forms/formLayout.module.css";
import { useCreatorShortcuts } from "@/authoring/shortcuts/useCreatorShortcuts";
import { Breadcrumb, type BreadcrumbItem } from "@/frame/header/Breadcrumb";
import { PageHeader, type PageHeaderProps } from "@/frame/header/PageHeader";
import { PageLayout } from "@/frame/layout/PageLayout";
import { backShortcutProps } from "@/frame/shortcuts/backShortcut";
import styles from "./CoursePageLayout.module.css";

export interface CoursePageLayoutProps
  extends Pick<PageHeaderProps, "screenReaderPrefix" | "badge" | "rightContent"> {
  title: string;
  /** The header's title, when that is not the page's. */
  heading?: string;
  back: { label: string; onClick: () => void };
  /** For a sequence view, which takes Alt+B itself. */
  leavesBackKey?: boolean;
  trail: BreadcrumbItem[];
  children?: ReactNode;
}

/** The frame of the overview, the chapter page and the exercise page. */
export function CoursePageLayout(props: CoursePageLayoutProps) {
  const { title, heading, back, leavesBackKey, trail, children, ...header } = props;
  useCreatorShortcuts([{ key: "b", enabled: !leavesBackKey, handler: back.onClick }]);

  return (
    <PageLayout
      title={title}
      topbar={
        <PageHeader
          {...header}
          className={styles.header}
          title={heading?.trim() || title}
          backButton={{ ...back, ...backShortcutProps(back.label) }}
          breadcrumb={<Breadcrumb items={trail} />}
        />
      }
    >
      <div className={layout.stack}>{children}</div>
    </PageLayout>
  );
}
