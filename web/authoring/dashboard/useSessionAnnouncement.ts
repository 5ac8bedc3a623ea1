import { useEffect } from "react";
import { announce } from "@/frame/announcer/announce";
import { useUser } from "@/state/user/UserProvider";

/** Announces the message once the session is known, and again for each new session. */
export function useSessionAnnouncement(message: string | null) {
  const sessionId = useUser().userState.context.user?.sessionId;
  useEffect(() => {
    if (sessionId && message) announce(message);
  }, [sessionId, message]);
}
