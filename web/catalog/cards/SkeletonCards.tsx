import { Card } from "@/frame/controls/Card";
import { Skeleton } from "@/frame/controls/Skeleton";
import { CardGrid } from "./CardGrid";
import styles from "./cards.module.css";

export function SkeletonCards() {
  return (
    <CardGrid aria-hidden="true">
      {[1, 2, 3, 4, 5, 6].map((number) => (
        <Card key={number} as="li" className={styles.body}>
          <Skeleton height="8rem" />
          <Skeleton height="1.5rem" width="70%" />
          <Skeleton height="1rem" />
          <Skeleton height="2.5rem" />
        </Card>
      ))}
    </CardGrid>
  );
}
