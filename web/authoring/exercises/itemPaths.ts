export type ItemsPath = `chapters.${number}.exercises.items`;
export type ItemPath = `${ItemsPath}.${number}`;

export const itemsPathOf = (chapterIndex: number): ItemsPath =>
  `chapters.${chapterIndex}.exercises.items`;

export const itemPathOf = (chapterIndex: number, itemIndex: number): ItemPath =>
  `${itemsPathOf(chapterIndex)}.${itemIndex}`;

export const itemCardId = (chapterIndex: number, itemIndex: number) =>
  `chapter-${chapterIndex}-exercise-item-${itemIndex}`;

export const stepCardId = (itemIndex: number, stepIndex: number) =>
  `step-${itemIndex}-step-${stepIndex}`;

/** The button that opens and closes a question's or a step's card. */
export const cardToggle = (cardId: string) =>
  document.querySelector<HTMLElement>(`#${cardId} button[aria-expanded]`);
