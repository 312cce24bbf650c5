// WebKitGTK's MiniBrowser through WebKitWebDriver, spoken to in W3C WebDriver by
// selenium-webdriver. MiniBrowser has no headless mode: it needs a display (run.sh starts
// Xvfb when there is none).
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { Builder, Key } from "selenium-webdriver";
import { Command } from "selenium-webdriver/lib/command.js";

const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const SCRIPT_MS = 60000;

const KEYS = { Tab: Key.TAB, Enter: Key.ENTER, Space: " ", Escape: Key.ESCAPE };

function freePort() {
  return new Promise((done, fail) => {
    const s = createServer();
    s.on("error", fail);
    s.listen(0, "127.0.0.1", () => { const { port } = s.address(); s.close(() => done(port)); });
  });
}

async function startDriver() {
  const port = await freePort();
  // In a process group of its own, so that its MiniBrowser goes with it: a browser whose
  // page hung outlives a driver killed alone, and keeps the test run from ending.
  const proc = spawn(process.env.ZORVA_WEBKIT_DRIVER || "WebKitWebDriver", [`--port=${port}`],
    { stdio: ["ignore", "ignore", "pipe"], detached: true });
  proc.killAll = () => { try { process.kill(-proc.pid, "SIGKILL"); } catch (e) { /* gone */ } };
  let said = "";
  proc.stderr.on("data", (c) => { said += c; });
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    try {
      const r = await fetch(`http://127.0.0.1:${port}/status`);
      if (r.ok) return { proc, url: `http://127.0.0.1:${port}` };
    } catch (e) { /* not up yet */ }
    if (proc.exitCode !== null) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  proc.killAll();
  throw new Error(`WebKitWebDriver did not start: ${said}`);
}

// Each session's MiniBrowser keeps its site data apart and drops it at the end, so the
// driver's profile folder is not needed.
export async function open({ width, height }) {
  const { proc, url } = await startDriver();
  let driver;
  try {
    driver = await new Builder().usingServer(url).withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: process.env.ZORVA_MINIBROWSER || MINIBROWSER,
        args: ["--automation"] },
    }).build();
    await driver.manage().setTimeouts({ script: SCRIPT_MS, pageLoad: SCRIPT_MS });
    await driver.manage().window().setRect({ width, height });
  } catch (e) {
    proc.killAll();
    throw e;
  }
  const perform = async (id, type, steps) => {
    await driver.execute(new Command("actions").setParameter("actions", [
      { type: "pointer", id, parameters: { pointerType: type }, actions: steps }]));
    await driver.execute(new Command("clearActions"));
  };
  const tapSteps = (x, y) => [
    { type: "pointerMove", duration: 0, x: Math.round(x), y: Math.round(y), origin: "viewport" },
    { type: "pointerDown", button: 0 }, { type: "pause", duration: 40 },
    { type: "pointerUp", button: 0 }];
  return {
    async evaluate(expr) {
      const got = await driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (0, eval)(arguments[0]))
          .then((v) => done({ v: v === undefined ? null : v }),
            (e) => done({ e: String(e) + ((e && e.stack) ? " at " + e.stack : "") }));`, expr);
      if (got && "e" in got) throw new Error(got.e);
      return got ? got.v : undefined;
    },
    goto: (to) => driver.get(to),
    reload: () => driver.navigate().refresh(),
    url: () => driver.getCurrentUrl(),
    // Taps are W3C actions with pointerType "touch"; WebKitGTK (a desktop engine without touch
    // events) delivers them to the page as a mouse's pointerdown, mousedown, pointerup, mouseup
    // and click.
    touch: (x, y) => perform("finger", "touch", tapSteps(x, y)),
    click: (x, y) => perform("mouse", "mouse", tapSteps(x, y)),
    press: (key) => driver.actions({ async: true }).sendKeys(KEYS[key] || key).perform(),
    async screenshot(path) {
      writeFileSync(path, Buffer.from(await driver.takeScreenshot(), "base64"));
    },
    async close() {
      const quit = driver.quit().catch(() => {});
      // A browser that does not answer in time is killed with its driver.
      await Promise.race([quit, new Promise((r) => setTimeout(r, 10000))]);
      proc.killAll();
    },
  };
}
