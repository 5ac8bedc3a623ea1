import { execFileSync } from "node:child_process";
import { randomUUID } from "node:crypto";
import { once } from "node:events";
import { writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join, resolve } from "node:path";

const SIGN_RELEASE = resolve(import.meta.dirname, "../../../tools/signRelease.mjs");

/** An update feed with a key pair of its own, signed with the tool that releases use. */
export class UpdateFeed {
  /** What the feed serves, by path. */
  readonly files = new Map<string, string | Buffer>();
  private readonly server = createServer((request, response) => {
    const body = this.files.get(request.url ?? "");
    response.writeHead(body === undefined ? 404 : 200).end(body);
  });
  private readonly passphrase = randomUUID();
  private readonly keyFile: string;
  private readonly publicKey: string;

  private constructor(folder: string) {
    this.keyFile = join(folder, `${randomUUID()}.key`);
    this.publicKey = this.signRelease("keygen", this.keyFile);
  }

  static async open(scratchFolder: string): Promise<UpdateFeed> {
    const feed = new UpdateFeed(scratchFolder);
    await once(feed.server.listen(0, "127.0.0.1").unref(), "listening");
    return feed;
  }

  /** Makes the test build use this feed and trust its key. */
  get env(): Record<string, string> {
    return {
      TOVALI_UPDATE_ENDPOINT: this.url("/latest.json"),
      TOVALI_UPDATE_PUBLIC_KEY: this.publicKey,
    };
  }

  offer(version: string, content: string | Buffer, signer: UpdateFeed = this): void {
    const packageFile = `${this.keyFile}.package`;
    writeFileSync(packageFile, content);
    const entry = {
      url: this.url("/package"),
      signature: signer.signRelease("sign", signer.keyFile, packageFile),
    };
    const platforms = { "linux-x86_64": entry, "windows-x86_64": entry };
    this.files.set("/package", content);
    this.files.set("/latest.json", JSON.stringify({ version, notes: "New lessons.", platforms }));
  }

  private url(path: string): string {
    return `http://127.0.0.1:${(this.server.address() as AddressInfo).port}${path}`;
  }

  private signRelease(...args: string[]): string {
    const env = { TOVALI_SIGNING_PASSPHRASE: this.passphrase };
    return execFileSync(process.execPath, [SIGN_RELEASE, ...args], {
      env,
      encoding: "utf8",
    }).trim();
  }
}
