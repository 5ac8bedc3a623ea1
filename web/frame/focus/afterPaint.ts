/**
 * Runs `action` two animation frames from now, when what was just rendered is on screen.
 * Returns a function that cancels it, so it can be an effect's result.
 */
export function afterPaint(action: () => void): () => void {
  let frame = requestAnimationFrame(() => {
    frame = requestAnimationFrame(action);
  });
  return () => cancelAnimationFrame(frame);
}

/** Like `afterPaint`, but behind the layout's own move of the focus, which is in that same frame. */
export function afterNextPaint(action: () => void): () => void {
  let timer: number | undefined;
  const cancelFrames = afterPaint(() => {
    timer = window.setTimeout(action);
  });
  return () => {
    cancelFrames();
    clearTimeout(timer);
  };
}
