import { ChevronLeft, ChevronRight } from "lucide-react";
import { Fragment, type ReactNode } from "react";
import { Button } from "@/frame/controls/Button";
import { classNames } from "@/frame/styles/classNames";
import styles from "./Pager.module.css";
import { pageButtons } from "./tableRules";

export const PAGE_SIZES = [10, 25, 50, 100] as const;

interface PagerProps {
  page: number;
  pageSize: number;
  pageCount: number;
  rowCount: number;
  onChange: (paging: { page: number; pageSize: number }) => void;
}

export function Pager({ page, pageSize, pageCount, rowCount, onChange }: PagerProps) {
  // Not `disabled`: the button that leads to the last page would drop the focus there.
  function pageButton(target: number, name: string, content: ReactNode) {
    const exists = target >= 1 && target <= pageCount;
    return (
      <Button
        variant={target === page ? "primary" : "ghost"}
        size="sm"
        aria-label={name}
        aria-current={target === page ? "page" : undefined}
        aria-disabled={!exists}
        onClick={() => exists && onChange({ page: target, pageSize })}
      >
        {content}
      </Button>
    );
  }

  return (
    <div className={styles.pager}>
      <div className={styles.side}>
        Showing results
        <select
          aria-label="Results per page"
          className={classNames("input-base", styles.pageSize)}
          value={pageSize}
          onChange={(event) => onChange({ page: 1, pageSize: Number(event.target.value) })}
        >
          {PAGE_SIZES.map((size) => (
            <option key={size}>{size}</option>
          ))}
        </select>
        of {rowCount}
      </div>
      <div className={styles.side}>
        Page
        {pageButton(page - 1, "Previous page", <ChevronLeft aria-hidden />)}
        {pageButtons(page, pageCount).map(({ number, followsGap }) => (
          <Fragment key={number}>
            {followsGap && <span>…</span>}
            {pageButton(number, `Page ${number}`, number)}
          </Fragment>
        ))}
        {pageButton(page + 1, "Next page", <ChevronRight aria-hidden />)}
        of {pageCount}
      </div>
    </div>
  );
}
