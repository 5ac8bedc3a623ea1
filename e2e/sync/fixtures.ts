import { test as base } from "vitest";
import { LocalServer } from "../support/localServer.ts";
import { COURSE } from "./course.ts";
import { Device } from "./device.ts";

async function provideDevice(
  { server }: { server: LocalServer },
  use: (device: Device) => Promise<void>,
) {
  const device = new Device(server.address);
  await use(device);
  device.kill();
}

export const test = base.extend<{ server: LocalServer; home: Device; school: Device }>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's needs from this pattern.
  server: async ({}, use) => {
    const server = await LocalServer.launch({ courses: [COURSE] });
    await use(server);
    await server.dispose();
  },
  home: provideDevice,
  school: provideDevice,
});
