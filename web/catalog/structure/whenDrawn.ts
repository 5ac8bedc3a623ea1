/**
 * Looks for an element once per animation frame and gives up quietly after `maxFrames`.
 * Returns a function that cancels the search.
 */
export function whenDrawn(
  find: () => HTMLElement | null,
  maxFrames: number,
  onFound: (element: HTMLElement) => void,
  onGiveUp?: () => void,
): () => void {
  let framesLeft = maxFrames;
  let frame = requestAnimationFrame(function look() {
    const element = find();
    if (element) onFound(element);
    else if (--framesLeft > 0) frame = requestAnimationFrame(look);
    else onGiveUp?.();
  });
  return () => cancelAnimationFrame(frame);
}
