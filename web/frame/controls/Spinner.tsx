import { classNames } from "@/frame/styles/classNames";
import styles from "./Spinner.module.css";

/** A decorative spinning ring, as large as the text around it and in its colour. */
export function Spinner({ className }: { className?: string }) {
  return <span aria-hidden="true" className={classNames(styles.spinner, className)} />;
}
