/**
 * An id in the form of a version 4 UUID that depends on the name alone. Learners' progress refers
 * to these ids, so neither this function nor the names given to it may ever change.
 */
export function stableUuid(name: string): string {
  const hex = [1, 2, 3, 4].map((lane) => hash(`${lane}:${name}`).toString(16).padStart(8, "0"));
  return hex.join("").replace(/^(.{8})(.{4}).(.{3}).(.{3})/, "$1-$2-4$3-a$4-");
}

/** FNV-1a, then a final mix so that names differing in their last letter share no digits. */
function hash(text: string): number {
  let value = 0x811c9dc5;
  for (let index = 0; index < text.length; index++) {
    value = Math.imul(value ^ text.charCodeAt(index), 0x01000193);
  }
  value = Math.imul(value ^ (value >>> 16), 0x85ebca6b);
  value = Math.imul(value ^ (value >>> 13), 0xc2b2ae35);
  return (value ^ (value >>> 16)) >>> 0;
}
