import { findHost } from "./host";

/** Runs a native command. A refusal or failure rejects with an `Error` that carries its text. */
export async function invoke<Result = void>(command: string, args: object = {}): Promise<Result> {
  const host = findHost();
  if (!host) throw new Error(`Command ${command} needs the desktop application`);
  try {
    return (await host.invoke(command, args)) as Result;
  } catch (failure) {
    throw failure instanceof Error ? failure : new Error(String(failure));
  }
}
