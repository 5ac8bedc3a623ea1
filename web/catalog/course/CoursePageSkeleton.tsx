import { Skeleton } from "@/frame/controls/Skeleton";
import styles from "./CoursePageSkeleton.module.css";

export function CoursePageSkeleton() {
  return (
    <div className={styles.page}>
      <Skeleton height="3rem" className={styles.header} />
      <Skeleton height="100%" className={styles.tree} />
      <Skeleton height="12rem" />
      <Skeleton height="6rem" />
      <Skeleton height="6rem" />
    </div>
  );
}
