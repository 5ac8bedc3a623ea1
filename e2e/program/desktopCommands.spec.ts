import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "../support/program/fixtures.ts";

test("the window of a file whose editor is slow to start comes to the front", async ({
  program,
  desktop,
}) => {
  await program.start();
  const filePath = join(desktop.home, "Budget [v2].txt");
  await writeFile(filePath, "");
  const focus = (fileName: string) => program.main.invoke("focus_opened_file", { fileName });

  // A starting editor does not name its file yet. Minimized, it cannot come up by itself.
  desktop.launch("mousepad", ["--disable-server", filePath]);
  const editor = await desktop.waitForWindow((window) => window.title.includes("Budget [v2]"));
  await desktop.run("xdotool", "windowminimize", "--sync", `${editor.id}`);
  await desktop.run("xdotool", "set_window", "--name", "Starting", `${editor.id}`);
  await program.focus();
  const focused = focus("BUDGET [V2].TXT");
  await desktop.run(
    "xdotool",
    "sleep",
    "0.6",
    "set_window",
    "--name",
    editor.title,
    `${editor.id}`,
  );

  expect(await focused).toEqual({ matchedWindow: true, activated: true, supported: true });
  expect(await desktop.activeWindowId()).toBe(editor.id);
  const ownTitle = (await program.mainWindow()).title;
  expect(await focus(ownTitle)).toEqual({
    matchedWindow: false,
    activated: false,
    supported: true,
  });
});

test("the desktop, the taskbar and the special folders are read as they are now", async ({
  program,
  desktop,
}) => {
  await program.start();
  const ask = (command: string, args?: object) => program.main.invoke(command, args);
  const letter = { specialFolder: "Desktop", relativePath: "work\\letter.txt" };
  expect(await ask("get_desktop_first_item")).toBeNull();
  expect(await ask("check_special_folder_path_exists", letter)).toMatchObject({ exists: false });

  const folder = join(desktop.home, "Desktop");
  await mkdir(join(folder, "work"));
  await writeFile(join(folder, "work/letter.txt"), "");
  await writeFile(join(folder, ".hidden"), "");
  await writeFile(join(folder, "z.desktop"), "[Desktop Entry]\nName=Mail\n");
  await program.openOtherProgram("First");
  await program.openOtherProgram("Second");

  expect(await ask("get_desktop_layout")).toEqual([
    { name: "Mail", row: 1, column: 1, isFolder: false },
    { name: "work", row: 2, column: 1, isFolder: true },
  ]);
  expect(await ask("check_special_folder_path_exists", letter)).toEqual({
    exists: true,
    isFile: true,
    isDirectory: false,
    resolvedPath: join(folder, "work/letter.txt"),
  });
  expect(await ask("get_taskbar_layout")).toEqual([
    { name: expect.stringMatching(/tovali/i), position: 1, isRunning: true, kind: "app" },
    { name: "XTerm", position: 2, isRunning: true, kind: "app" },
  ]);
});
