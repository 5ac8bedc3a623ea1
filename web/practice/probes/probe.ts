import { messageOf } from "@/data/errors/errorMessages";
import type { ProbeConfig, ProbeValue } from "@/exercise/probes/probeDescriptors";

/** The question cannot be checked on this desktop. The message begins with the probe's type. */
export class ProbeUnsupportedError extends Error {
  override name = "ProbeUnsupportedError";
}

/** One run of a probe: its settings, and failures worded in its name. */
export class ProbeRun {
  constructor(
    private readonly probeType: string,
    readonly config: ProbeConfig,
  ) {}

  fail(problem: string): never {
    throw new ProbeUnsupportedError(`${this.probeType} ${problem}`);
  }

  /** Waits for a native command, and gives its error text after `problem` if it fails. */
  read<Result>(command: Promise<Result>, problem: string): Promise<Result> {
    return command.catch((error) => this.fail(`${problem}: ${messageOf(error)}`));
  }

  text(setting: string): string {
    return String(this.config[setting] ?? "").trim();
  }

  itemName(): string {
    return this.text("itemName") || this.fail("requires a configured item name");
  }

  /** A setting that counts from 1; `noun` names it in the failure. */
  position(setting: string, noun = setting): number {
    const position = Number(this.text(setting));
    if (Number.isInteger(position) && position >= 1) return position;
    return this.fail(`requires a configured ${noun} (1 or greater)`);
  }
}

export type Probe = (run: ProbeRun) => Promise<ProbeValue>;
