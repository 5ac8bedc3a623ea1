import { type ComponentType, lazy } from "react";

/** A component whose code is fetched when it is first shown. */
export function onDemand<Name extends string, Props>(
  load: () => Promise<Record<NoInfer<Name>, ComponentType<Props>>>,
  name: Name,
) {
  return lazy(async () => ({ default: (await load())[name] }));
}
