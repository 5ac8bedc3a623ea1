import { lazy, Suspense, useState } from "react";
import { useCloseConfirmation } from "./useCloseConfirmation";

// Fetched at the first request to close: with it comes the dialog library, which no first screen
// uses. It announces itself, so that the words and the focus arrive together.
const CloseDialog = lazy(async () => ({ default: (await import("./CloseDialog")).CloseDialog }));

export function CloseConfirmDialog() {
  const confirmation = useCloseConfirmation();
  // Once there, the dialog stays: its closing gives the focus back.
  const [isShown, setShown] = useState(false);
  if (confirmation.showDialog && !isShown) setShown(true);

  return (
    isShown && (
      <Suspense>
        <CloseDialog {...confirmation} />
      </Suspense>
    )
  );
}
