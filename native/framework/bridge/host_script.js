// Creates the host object that web/bridge/ talks to. It runs before the page's own scripts, inside
// a function that supplies `settings` and `connect`. messages.h describes what passes.

const EXTERNAL_SCHEMES = ["http:", "https:", "mailto:", "tel:"];

function createHost() {
  const calls = new Map();
  const callbacks = new Map();
  // Starting from the clock keeps a late answer to a reloaded page from meeting a new call.
  let lastId = Date.now() * 1000;

  const send = connect((text) => {
    const message = JSON.parse(text);
    if ("callback" in message) return callbacks.get(message.callback)?.(message.payload);
    const call = calls.get(message.call);
    calls.delete(message.call);
    if ("error" in message) call?.reject(message.error);
    else call?.resolve(message.result);
  });
  send("page-started");

  return Object.freeze({
    windowLabel: settings.windowLabel,
    platform: settings.platform,
    serverAddress: settings.serverAddress ?? undefined,
    invoke: (command, args) =>
      new Promise((resolve, reject) => {
        const body = JSON.stringify({ command, args });
        calls.set(++lastId, { resolve, reject });
        send(`${lastId} ${body}`);
      }),
    registerCallback(callback) {
      callbacks.set(++lastId, callback);
      return lastId;
    },
    releaseCallback(id) {
      callbacks.delete(id);
    },
  });
}

function openOutsideLink(host, click) {
  if (click.defaultPrevented || click.button !== 0 || click.metaKey || click.altKey) return;
  const anchor = click.composedPath().find((node) => node instanceof HTMLAnchorElement);
  if (!anchor?.href || !EXTERNAL_SCHEMES.includes(anchor.protocol)) return;
  if (anchor.target !== "_blank" && !click.ctrlKey && !click.shiftKey) return;
  click.preventDefault();
  host.invoke("plugin:opener|open_url", { url: anchor.href }).catch(console.error);
}

if (window === window.top && `${location.protocol}//${location.host}` === settings.origin) {
  const host = createHost();
  Object.defineProperty(window, "__TOVALI_HOST__", { value: host });
  window.addEventListener("click", (click) => openOutsideLink(host, click));
}
