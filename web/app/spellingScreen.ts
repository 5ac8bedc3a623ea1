import { onDemandTogether } from "./onDemand";

/** A component of the spelling course, whose code is fetched when the course is first opened. */
export const spellingScreen = onDemandTogether(() => import("@/spelling/screens"));
