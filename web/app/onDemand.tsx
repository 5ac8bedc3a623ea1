import { type ComponentType, use } from "react";

type Load<Module> = () => Promise<Module>;

const wantedAfterSignIn: Load<unknown>[] = [];

/** Loads once, and marks the promise as React does, so that `use` need not wait for it again. */
function once<Module>(load: Load<Module>): Load<Module> {
  let loading: Promise<Module> | undefined;
  return () => {
    loading ??= load().then((value) => {
      if (loading) Object.assign(loading, { status: "fulfilled", value });
      return value;
    });
    return loading;
  };
}

function deferred<Module, Name extends keyof Module>(loadOnce: Load<Module>, name: Name) {
  function Deferred(props: object) {
    const Component = use(loadOnce())[name] as ComponentType;
    return <Component {...props} />;
  }
  return Deferred as Module[Name];
}

/** A module's component, whose code is fetched when it is first shown. */
export function onDemand<Module, Name extends keyof Module>(load: Load<Module>, name: Name) {
  return deferred<Module, Name>(once(load), name);
}

/** Picks components of one module: once the first has been shown, none waits for its code. */
export function onDemandTogether<Module>(load: Load<Module>) {
  const loadOnce = once(load);
  return <Name extends keyof Module>(name: Name) => deferred<Module, Name>(loadOnce, name);
}

/** A component that learners soon need: its code is fetched as soon as one has signed in. */
export function afterSignIn<Module, Name extends keyof Module>(load: Load<Module>, name: Name) {
  const loadOnce = once(load);
  wantedAfterSignIn.push(loadOnce);
  return deferred(loadOnce, name);
}

/** A failure surfaces when the component is shown. */
export function fetchSignedInCode(): void {
  void Promise.allSettled(wantedAfterSignIn.map((load) => load()));
}
