import { mkdir, readdir, readFile, symlink, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { expect, test } from "../support/program/fixtures.ts";
import { TEST_BUILD } from "../support/program/program.ts";

test("files are open to the main window only, and only inside its scopes", async ({
  program,
  desktop,
}) => {
  await mkdir(join(desktop.home, "private"));
  await writeFile(join(desktop.home, "private/diary"), "secret");
  await symlink(join(desktop.home, "private"), join(desktop.home, "Downloads/link"));
  await program.start();

  const file = { path: "குறிப்பு.txt", baseDir: "download" };
  await program.main.invoke("plugin:fs|write_text_file", { ...file, text: "வணக்கம்" });
  expect(await readFile(join(desktop.home, "Downloads", file.path), "utf8")).toBe("வணக்கம்");
  await expect(program.panel.invoke("plugin:fs|read_text_file", file)).rejects.toThrow(
    "Command plugin:fs|read_text_file not allowed by ACL",
  );
  for (const path of ["../private/diary", "link/diary"]) {
    await expect(
      program.main.invoke("plugin:fs|read_text_file", { ...file, path }),
    ).rejects.toThrow(`Not allowed to access path ${path}`);
  }
});

test("malformed messages get an error and the program lives on", async ({ program }) => {
  await program.start();
  const answers = await program.panel.evaluate(async () => {
    const send = (detail: unknown) =>
      dispatchEvent(new CustomEvent("tovali-from-page", { detail }));
    const ask = (call: number, body: string) =>
      new Promise((resolve) => {
        addEventListener("tovali-to-page", (event) => {
          const answer = JSON.parse((event as CustomEvent).detail);
          if (answer.call === call) resolve(answer.error);
        });
        send(`${call} ${body}`);
      });
    for (const unanswerable of [null, { an: "object" }, "", "no number"]) send(unanswerable);
    return [
      await ask(1, "{broken"),
      await ask(2, '{"command":"\\ud800","args":{}}'),
      await ask(3, "[".repeat(1_000_000)),
      await ask(4, '{"command":"plugin:window|show","args":{"label":7}}'),
      await ask(5, `{"command":"absent","args":{"huge":"${"x".repeat(30_000_000)}"}}`),
    ];
  });

  expect(answers).toEqual([
    "The request is not valid JSON",
    "The request is not valid JSON",
    "The request is nested too deeply",
    "Argument label has the wrong type",
    "Command absent not found",
  ]);
  expect(await program.main.invoke("plugin:os|platform")).toBe("linux");
});

test("both windows share one storage, which survives a restart and a close", async ({
  program,
}) => {
  const visit = (name: string) =>
    new Promise((resolve) => {
      localStorage.visits = `${localStorage.visits ?? ""}${name};`;
      const opening = indexedDB.open("visits");
      opening.onupgradeneeded = () => opening.result.createObjectStore("names");
      opening.onsuccess = () => {
        const transaction = opening.result.transaction("names", "readwrite");
        transaction.objectStore("names").put(true, name);
        const names = transaction.objectStore("names").getAllKeys();
        transaction.oncomplete = () => resolve([localStorage.visits, names.result]);
      };
    });

  await program.start();
  await program.main.evaluate(visit, "a");
  await program.expectFreshPages(() => program.main.send("plugin:process|restart"));
  await program.panel.evaluate(visit, "b");
  await program.quit();
  await program.start();

  expect(await program.main.evaluate(visit, "c")).toEqual(["a;b;c;", ["a", "b", "c"]]);
});

test("a foreign frame cannot reach the bridge", async ({ program }) => {
  await program.start();
  const seen = await program.main.evaluate(
    () =>
      new Promise((resolve) => {
        addEventListener("message", ({ data }) => resolve(data));
        const probe = "[typeof __TOVALI_HOST__, typeof window.webkit?.messageHandlers?.shell]";
        const frame = document.createElement("iframe");
        frame.src = `data:text/html,<script>parent.postMessage(${encodeURIComponent(probe)}, "*")</script>`;
        document.body.append(frame);
      }),
  );
  expect(seen).toEqual(["undefined", "undefined"]);
});

test("outside links open in the system's browser and downloads land in Downloads", async ({
  program,
  desktop,
  server,
}) => {
  await writeFile(join(desktop.home, "Downloads/report.txt"), "earlier\n");
  await program.start();
  const click = (link: Partial<HTMLAnchorElement>, text?: string) =>
    program.main.evaluate(
      ({ link, text }) => {
        const anchor = Object.assign(document.body.appendChild(document.createElement("a")), link);
        if (text) anchor.href = URL.createObjectURL(new Blob([text]));
        anchor.click();
      },
      { link: link as Record<string, string>, text },
    );

  await click({ href: "https://example.org/guide", target: "_blank" });
  await expect.poll(() => desktop.opened()).toEqual(["https://example.org/guide"]);
  await click({ href: `${server.address}/countries` });
  await expect.poll(() => desktop.opened()).toContain(`${server.address}/countries`);
  await click({ download: "report.txt" }, "later\n");
  await expect.poll(() => desktop.linesOf("Downloads/report (1).txt")).toEqual(["later"]);

  expect(await desktop.linesOf("Downloads/report.txt")).toEqual(["earlier"]);
  expect(program.main.loads).toBe(1);
  expect(await program.main.evaluate(() => isSecureContext)).toBe(true);
});

test("an address reaches its program as one argument, and that program keeps the focus", async ({
  program,
  desktop,
}) => {
  await program.start();
  await program.main.invoke("plugin:opener|open_url", { url: 'mailto:a@example.org" /a "b' });
  await expect.poll(() => desktop.opened()).toEqual(["mailto:a@example.org%22%20/a%20%22b"]);
  const eventsLeft = await program.foregroundEventsLeft();

  await desktop.openOtherProgram("Mail");
  await program.focus();
  expect(await program.foregroundEventsLeft()).toBe(eventsLeft);
});

test("the page's sounds play without a gesture", async ({ program }) => {
  const folder = join(TEST_BUILD, "../page/assets");
  const files = await readdir(folder);
  expect(files.filter((file) => /\.(mp3|wav)$/.test(file))).toEqual([]);
  const scripts = await Promise.all(files.map((file) => readFile(join(folder, file), "utf8")));
  const sound = /data:audio\/[\w-]+;base64,[\w+/=]+/.exec(scripts.join())?.[0];

  await program.start();
  const ended = await program.panel.evaluate(async (source) => {
    const audio = new Audio(source);
    await audio.play();
    return new Promise((resolve) => audio.addEventListener("ended", () => resolve(true)));
  }, sound);
  expect(ended).toBe(true);
});

test("the file chooser opens from the keyboard and gives the focus back", async ({
  program,
  desktop,
}) => {
  await program.start();
  await program.useUpForegroundEvents();
  await program.main.evaluate(() => {
    const input = Object.assign(document.createElement("input"), { type: "file" });
    input.ariaLabel = "Choose a file";
    // In place of the application, which would move the focus to its heading.
    document.body.replaceChildren(input);
  });

  await program.activate("Choose a file", "Space");
  await desktop.activate(await desktop.waitForWindow(({ title }) => title === "Select File"));
  await desktop.press("Escape");

  await expect.poll(() => desktop.activeWindowId()).toBe((await program.mainWindow()).id);
  expect(await program.main.focusedName()).toBe("Choose a file");
});

test("an alert waits until the learner closes it with Enter", async ({ program }) => {
  await program.start();
  let closed = false;
  const focused = program.main
    .evaluate(() => {
      // In place of the application, so that a key pressed before the alert shows does nothing.
      document.body.replaceChildren();
      alert("Saved");
      return document.hasFocus();
    })
    .finally(() => {
      closed = true;
    });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  expect(closed, "the page waits for the learner").toBe(false);

  const closeAndSee = async () => {
    if (!closed) await program.press("Enter");
    return closed;
  };
  await expect.poll(closeAndSee, { intervals: [500] }).toBe(true);
  expect(await focused).toBe(true);
});

test("Tab goes round the page, from its last control to its first and back", async ({
  program,
}) => {
  await program.start();
  await program.shows("Welcome to Tovali");
  await expect.poll(() => program.main.focusedName()).toContain("Email or Phone");
  for (const [chord, name] of [
    ["Shift+Tab", "Skip to main content"],
    ["Shift+Tab", "Create a new account"],
    ["Tab", "Skip to main content"],
  ] as const) {
    await program.press(chord);
    await expect.poll(() => program.main.focusedName()).toBe(name);
  }
});
