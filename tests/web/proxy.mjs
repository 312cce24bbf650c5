// A proxy on 127.0.0.1 between one browser and the site's server, the same for every engine:
// it holds chosen files back until the test lets them go, puts a script before the page's own
// (the page's errors are gathered by it, and a test may add its own), and plays a lost network
// by refusing every connection.
import http from "node:http";

// Kept in sessionStorage too, so that a reload or a new start of the game keeps what the
// earlier pages threw.
const ERRORS_SCRIPT = `(() => {
  const KEY = "zorva-test-errors";
  let kept = [];
  try { kept = JSON.parse(sessionStorage.getItem(KEY) || "[]"); } catch (e) { kept = []; }
  window.zorvaTestErrors = kept;
  const add = (text) => {
    kept.push(text);
    try { sessionStorage.setItem(KEY, JSON.stringify(kept)); } catch (e) { /* kept in memory */ }
  };
  addEventListener("error", (e) => add(String(e.message)));
  addEventListener("unhandledrejection", (e) =>
    add("unhandled rejection: " + String(e.reason && (e.reason.message || e.reason))));
})();`;

export async function startProxy(target) {
  const to = new URL(target);
  const holds = []; // { suffix, gate }
  const sockets = new Set();
  let offline = false;
  let extra = "";

  const isPage = (path) => path === "/" || path.endsWith(".html");
  const server = http.createServer(async (req, res) => {
    if (offline) { req.socket.destroy(); return; }
    const path = new URL(req.url, "http://x").pathname;
    for (const h of holds) if (path.endsWith(h.suffix)) await h.gate;
    if (offline) { req.socket.destroy(); return; }
    const headers = { ...req.headers, host: to.host };
    const page = req.method === "GET" && isPage(path);
    if (page) delete headers["accept-encoding"]; // the page's text is changed below
    const up = http.request({ host: to.hostname, port: to.port, path: req.url, method: req.method,
      headers }, (answer) => {
      if (!page || !/text\/html/.test(answer.headers["content-type"] || "")) {
        res.writeHead(answer.statusCode, answer.headers);
        answer.pipe(res);
        return;
      }
      const parts = [];
      answer.on("data", (c) => parts.push(c));
      answer.on("end", () => {
        const scripts = `<script>${ERRORS_SCRIPT}\n${extra}</script>`;
        const html = Buffer.concat(parts).toString("utf8").replace(/<head>/i, (m) => m + scripts);
        const out = { ...answer.headers, "content-length": Buffer.byteLength(html) };
        delete out["content-encoding"];
        res.writeHead(answer.statusCode, out);
        res.end(html);
      });
    });
    up.on("error", () => req.socket.destroy());
    req.pipe(up);
  });
  server.on("connection", (s) => {
    if (offline) { s.destroy(); return; }
    sockets.add(s);
    s.on("close", () => sockets.delete(s));
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${server.address().port}${to.pathname}`,
    // Holds every request for a path ending so until the returned function is called.
    hold(suffix) {
      let release;
      const gate = new Promise((r) => { release = r; });
      holds.push({ suffix, gate });
      return release;
    },
    // Runs this script's text in every page before the page's own scripts.
    addScript(text) { extra += `\n${text}`; },
    setOffline(on) {
      offline = on;
      if (on) for (const s of sockets) s.destroy();
    },
    close() {
      for (const s of sockets) s.destroy();
      return new Promise((done) => server.close(() => done()));
    },
  };
}
