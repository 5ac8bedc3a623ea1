import { ArrowDown, ArrowUp, ArrowUpDown } from "lucide-react";
import { type KeyboardEvent, useState } from "react";
import { Card } from "@/frame/controls/Card";
import { IconButton } from "@/frame/controls/IconButton";
import { PAGE_SIZES, Pager } from "./Pager";
import { RowActionsMenu } from "./RowActionsMenu";
import styles from "./SortableTable.module.css";
import { nextSort, sortRows, type TableColumn, type TableSort } from "./tableRules";

const SORT_ICONS = { ascending: <ArrowUp />, descending: <ArrowDown />, none: <ArrowUpDown /> };

interface SortableTableProps<Row> {
  caption: string;
  columns: TableColumn<Row>[];
  rows: Row[];
  rowKey: keyof Row;
  onEdit: (row: Row) => void;
}

function moveFromRow(event: KeyboardEvent<HTMLTableRowElement>) {
  const row = event.currentTarget;
  const targets: Record<string, Element | null> = {
    ArrowDown: row.nextElementSibling ?? row,
    ArrowUp: row.previousElementSibling ?? row,
    Enter: row.querySelector("button"),
  };
  const target = targets[event.key];
  if (event.target !== row || !(target instanceof HTMLElement)) return;
  event.preventDefault();
  target.focus();
}

export function SortableTable<Row>(props: SortableTableProps<Row>) {
  const { caption, columns, rows, rowKey, onEdit } = props;
  const [sort, setSort] = useState<TableSort<Row>>();
  const [paging, setPaging] = useState({ page: 1, pageSize: PAGE_SIZES[0] as number });
  const [activeRow, setActiveRow] = useState(0);

  // A search can leave fewer pages, and fewer rows, than were chosen.
  const { pageSize } = paging;
  const pageCount = Math.ceil(rows.length / pageSize);
  const page = Math.max(Math.min(paging.page, pageCount), 1);
  const shown = sortRows(rows, sort).slice((page - 1) * pageSize, page * pageSize);
  const tabStop = Math.min(activeRow, shown.length - 1);

  return (
    <Card padded={false} className={styles.card}>
      <div className={styles.scroller}>
        <table className={styles.table}>
          <caption className="sr-only">{caption}</caption>
          <thead>
            <tr>
              {columns.map((column) => {
                const direction = sort?.column === column ? sort.direction : undefined;
                return (
                  <th key={column.field} scope="col" aria-sort={direction ?? "none"}>
                    <span className={styles.header}>
                      {column.header}
                      <IconButton
                        icon={SORT_ICONS[direction ?? "none"]}
                        label={`Sort by this column${direction ? `, currently ${direction}` : ""}`}
                        size="xs"
                        variant="transparent"
                        onClick={() => setSort(nextSort(sort, column))}
                      />
                    </span>
                  </th>
                );
              })}
              <th scope="col">
                <span className="sr-only">Actions</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {shown.map((row, index) => (
              <tr
                key={String(row[rowKey])}
                tabIndex={index === tabStop ? 0 : -1}
                onFocus={() => setActiveRow(index)}
                onKeyDown={moveFromRow}
              >
                {columns.map(({ field }) => (
                  <td key={field}>{String(row[field] ?? "-")}</td>
                ))}
                <td>
                  <RowActionsMenu onEdit={() => onEdit(row)} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <Pager {...{ page, pageSize, pageCount }} rowCount={rows.length} onChange={setPaging} />
    </Card>
  );
}
