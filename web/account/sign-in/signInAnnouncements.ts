import { useEffect } from "react";
import type { UserRecord } from "@/data/records/user";
import { hasCreatorAccess } from "@/data/users/roles";
import { announce, announceCoalesced, clearAnnouncement } from "@/frame/announcer/announce";
import { i18n } from "@/frame/translations/i18n";
import { useUser } from "@/state/user/UserProvider";

const CATALOG_LOADING_KEY = "initial-catalog-loading";

// These outlive the screens, and hold until nobody is signed in any more.
let hasSaidSigningIn = false;
let hasCatalogLoaded = false;

export function announceSigningIn(): void {
  if (!hasSaidSigningIn) announce(i18n.t("signingInMessage", { ns: "dashboard" }));
  hasSaidSigningIn = true;
}

function announceSignedIn(user: UserRecord | null): void {
  if (hasCatalogLoaded) return;
  const key = hasCreatorAccess(user)
    ? "loggedInCourseCreatorLoadingMessage"
    : "loggedInCatalogLoadingMessage";
  announceCoalesced(CATALOG_LOADING_KEY, i18n.t(key, { ns: "dashboard" }));
}

function markCatalogLoaded(): void {
  hasCatalogLoaded = true;
  clearAnnouncement(CATALOG_LOADING_KEY);
}

/** Tells how a sign-in or a session restore proceeds, whichever screen is shown meanwhile. */
export function useSignInAnnouncements(): void {
  const { context: userActor } = useUser();

  useEffect(() => {
    let previous = userActor.getSnapshot().value;
    if (previous === "logIn") announceSigningIn();

    return userActor.subscribe(({ value, context }) => {
      const wasSigningIn = previous === "logIn" || previous === "authenticating";
      previous = value;
      if (value === "logIn") announceSigningIn();
      if (value === "authenticated" && wasSigningIn) announceSignedIn(context.user);
      if (value === "unauthenticated") {
        hasSaidSigningIn = false;
        hasCatalogLoaded = false;
      }
    }).unsubscribe;
  }, [userActor]);
}

/** Says that the course list is there, in place of any unread word that it is loading. */
export function useCourseListingLoadedAnnouncement(isReady: boolean): void {
  useEffect(() => {
    if (!isReady) return;
    markCatalogLoaded();
    announce(i18n.t("courseListingLoadedMessage", { ns: "dashboard" }));
  }, [isReady]);
}
