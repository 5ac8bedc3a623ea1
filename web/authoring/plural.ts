/** "1 module", "2 modules". The authoring screens are in English only. */
export const countOf = (count: number, noun: string) => `${count} ${noun}${count === 1 ? "" : "s"}`;
