import type { ComponentProps, ElementType } from "react";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Card.module.css";

interface CardProps extends ComponentProps<"div"> {
  as?: "div" | "section" | "article" | "li" | "aside";
  /** Turn off for content that runs to the card's edges. */
  padded?: boolean;
}

export function Card({ as = "div", padded = true, className, ...rest }: CardProps) {
  const Tag = as as ElementType;
  return <Tag {...rest} className={classNames(styles.card, padded && styles.padded, className)} />;
}
