/** Lets callers that ask for the same key share the run that is under way. */
export class SingleFlight<Result> {
  readonly #runs = new Map<unknown, Promise<Result>>();

  run(work: () => Promise<Result>, key?: unknown): Promise<Result> {
    let run = this.#runs.get(key);
    if (!run) {
      run = work().finally(() => this.#runs.delete(key));
      this.#runs.set(key, run);
    }
    return run;
  }

  get isRunning(): boolean {
    return this.#runs.size > 0;
  }

  /** Waits for the runs under way, whatever their outcome. */
  async settled(): Promise<void> {
    await Promise.allSettled(this.#runs.values());
  }
}
