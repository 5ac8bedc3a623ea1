export function LiveMessage({ id, children }: { id?: string; children: string }) {
  return (
    <div id={id} aria-live="polite" aria-atomic className="sr-only">
      {children}
    </div>
  );
}
