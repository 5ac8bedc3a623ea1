export interface TableColumn<Row> {
  field: keyof Row & string;
  header: string;
  /** The field that orders the column, when its own text would order it wrongly. */
  sortField?: keyof Row;
}

export interface TableSort<Row> {
  column: TableColumn<Row>;
  direction: "ascending" | "descending";
}

/** A column's button goes round: ascending, descending, unsorted. */
export function nextSort<Row>(
  sort: TableSort<Row> | undefined,
  column: TableColumn<Row>,
): TableSort<Row> | undefined {
  if (sort?.column !== column) return { column, direction: "ascending" };
  return sort.direction === "ascending" ? { column, direction: "descending" } : undefined;
}

export function sortRows<Row>(rows: Row[], sort?: TableSort<Row>): Row[] {
  if (!sort) return rows;
  const field = sort.column.sortField ?? sort.column.field;
  const sign = sort.direction === "ascending" ? 1 : -1;
  return rows.toSorted(
    (left, right) =>
      sign * (Number(left[field] > right[field]) - Number(left[field] < right[field])),
  );
}

/** The pages that get a button: the first, the last, and the current one with its neighbours. */
export function pageButtons(page: number, pageCount: number) {
  const pages = [...new Set([1, page - 1, page, page + 1, pageCount])]
    .filter((candidate) => candidate >= 1 && candidate <= pageCount)
    .sort((left, right) => left - right);
  return pages.map((number, index) => ({
    number,
    followsGap: number - (pages[index - 1] ?? 0) > 1,
  }));
}
