import { existsSync } from "node:fs";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import { join } from "node:path";
import type { Desktop } from "../support/program/desktop.ts";
import { UpdateFeed } from "../support/program/updateFeed.ts";
import { expect, test } from "../support/windows/fixtures.ts";
import { BUILD, ROOT, STAND_IN_LOADER } from "../support/windows/wine.ts";

const UNINSTALL_KEY =
  "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\com.quarnelight.tovali2";

/** The real installer around the test build, whose file gets the version appended to tell it by. */
async function buildInstaller(desktop: Desktop, version: string): Promise<string> {
  const program = join(desktop.home, `${version}.exe`);
  const output = join(desktop.home, `setup-${version}.exe`);
  await writeFile(program, [await readFile(join(BUILD, "Tovali-test.exe")), version]);
  const defines = {
    VERSION: version,
    PROGRAM: program,
    LOADER: STAND_IN_LOADER,
    ICON: join(ROOT, "native/config/icons/icon.ico"),
    OUTPUT: output,
  };
  const options = Object.entries(defines).map(([name, value]) => `-D${name}=${value}`);
  await desktop.run("makensis", "-WX", ...options, join(ROOT, "installer/tovali.nsi"));
  return output;
}

test("installing, a signed update and uninstalling all leave the learner's data alone", async ({
  wine,
  runtime,
  desktop,
}) => {
  const program = join(wine.localAppData, "Programs/Tovali/Tovali.exe");
  const installedVersion = async () => (await readFile(program)).subarray(-5).toString();
  const shortcut = join(wine.userFolder, "Desktop/Tovali 2.0.lnk");
  const progress = join(wine.dataFolder, "EBWebView/progress");
  await mkdir(join(progress, ".."), { recursive: true });
  await writeFile(progress, "chapter three");

  expect(await wine.start(await buildInstaller(desktop, "2.0.2"), ["/S"])).toBe(0);
  expect(await installedVersion()).toBe("2.0.2");
  await rm(shortcut);

  const feed = await UpdateFeed.open(desktop.home);
  feed.offer("2.0.3", await readFile(await buildInstaller(desktop, "2.0.3")));
  const args = ["--from", "a b", "/R"];
  const status = wine.start(program, args, feed.env);
  const old = await runtime.nextRun();
  await old.main.invoke("plugin:store|load", { name: "auth.json" });
  await old.main.invoke("plugin:store|set", { name: "auth.json", key: "auth_token", value: "t" });
  const refusal = old.main.invoke("download_and_install_update");
  expect(await Promise.race([status, refusal])).toBe(0);

  const updated = await runtime.nextRun();
  expect(await installedVersion()).toBe("2.0.3");
  expect(updated.started?.arguments.slice(1)).toEqual(args);
  expect(await wine.run("reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion")).toContain("2.0.3");
  expect(existsSync(shortcut), "a removed shortcut stays removed").toBe(false);
  await updated.main.invoke("plugin:store|load", { name: "auth.json" });
  expect(
    await updated.main.invoke("plugin:store|get", { name: "auth.json", key: "auth_token" }),
  ).toBe("t");

  await wine.stop();
  await wine.start(join(program, "../Uninstall.exe"), ["/S"]);
  await expect.poll(() => existsSync(join(program, ".."))).toBe(false);
  expect(await readFile(progress, "utf8")).toBe("chapter three");
});
