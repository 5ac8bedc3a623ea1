import { once } from "node:events";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { text } from "node:stream/consumers";
import { watchLiveRegions } from "../announcements.ts";
import { pageAgent } from "./pageAgent.ts";
import type { RemotePage } from "./remotePage.ts";

export interface AgentServer {
  /** Connects a page of the test build to its `RemotePage`. */
  pageScript: string;
  close(): void;
}

export async function serveAgents(pages: Record<string, RemotePage>): Promise<AgentServer> {
  const server = createServer(async (request, response) => {
    const [, label = "", action] = request.url?.split("/") ?? [];
    const page = pages[label];
    response.setHeader("Access-Control-Allow-Origin", "*");
    if (page && action === "job") {
      response.on(
        "close",
        page.offerAgent((job) => response.end(JSON.stringify(job))),
      );
      return;
    }
    // The body is cut short when the program ends in the middle of a report.
    const body = await text(request).catch(() => "");
    if (body) page?.receive(JSON.parse(body));
    response.end();
  });
  // Closing an idle connection could meet the page's next request on it.
  server.keepAliveTimeout = 0;
  await once(server.listen(0, "127.0.0.1"), "listening");

  const address = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    pageScript: `(${pageAgent})(${JSON.stringify(address)}); (${watchLiveRegions})();`,
    close: () => server.close().closeAllConnections(),
  };
}
