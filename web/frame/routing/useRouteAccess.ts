import { useEffect, useState } from "react";
import { useLocation } from "react-router";
import { hasCreatorAccess } from "@/data/users/roles";
import { useUser } from "@/state/user/UserProvider";
import { isPublicAuthPath } from "./paths";
import { type RouteAccess, routeAccess } from "./routeAccess";

/** Whether the current path may be shown. Restores the stored session when nobody is signed in. */
export function useRouteAccess(): RouteAccess {
  const { pathname } = useLocation();
  const { context: userActor, userState } = useUser();
  const { user, loginMethod, error } = userState.context;
  const isProtected = !isPublicAuthPath(pathname);
  const isSignedOut = !user && userState.matches("unauthenticated");
  const mustSignIn = isSignedOut && Boolean(error);

  const shouldRestore = isProtected && isSignedOut && !error;
  useEffect(() => {
    if (shouldRestore) userActor.send({ type: "AUTHENTICATE_USER" });
  }, [shouldRestore, userActor]);

  const [sessionRestoreWithoutUser, setSessionRestoreWithoutUser] = useState(false);
  const isRestoring = isProtected && !user && userState.matches("authenticating");
  const hasArrived = user !== null && (pathname !== "/" || !hasCreatorAccess(user));
  if (!sessionRestoreWithoutUser && (shouldRestore || isRestoring))
    setSessionRestoreWithoutUser(true);
  if (sessionRestoreWithoutUser && (mustSignIn || hasArrived)) setSessionRestoreWithoutUser(false);

  return routeAccess(pathname, { user, loginMethod, mustSignIn, sessionRestoreWithoutUser });
}
