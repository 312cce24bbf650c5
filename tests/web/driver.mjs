// Opens the browser build in one engine (ZORVA_WEB_ENGINE: chromium, firefox or webkit, each
// with a backend in engines/) and plays it with touches, reading the game's frame dump (the
// same JSON as an input script's dump) to find what to tap. The tests see only the page
// below, the same in every engine; the browser reaches the site through a proxy of its own
// (proxy.mjs) that holds files back, adds scripts and plays a lost network.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startProxy } from "./proxy.mjs";

export const engine = process.env.ZORVA_WEB_ENGINE || "chromium";
const backend = await import(`./engines/${engine}.mjs`);
const site = process.env.ZORVA_WEB_URL || "http://127.0.0.1:8080/";
export const url = site; // the server itself, for fetches from node
export const shots = process.env.ZORVA_WEB_SHOTS || "";
const CANVAS = { w: 1280, h: 720 };
const WAIT_MS = 30000; // how long a scene may take to come up on a slow machine
const POLL_MS = 50;

// The text of a call of fn with arg, for the page to run.
const call = (fn, arg) => typeof fn === "string" ? fn : `(${fn})(${JSON.stringify(arg)})`;

// One element of the page, found by a CSS selector when it is used.
function locator(page, selector) {
  const visible = `(() => { const e = document.querySelector(${JSON.stringify(selector)});
    if (!e) return false; const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== "hidden"; })()`;
  const centre = async () => {
    await page.waitForFunction(visible);
    return page.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, selector);
  };
  return {
    async waitFor({ state = "visible", timeout = WAIT_MS } = {}) {
      await page.waitForFunction(state === "visible" ? visible : `!${visible}`, null, { timeout });
    },
    innerText: () => page.evaluate((s) => document.querySelector(s).innerText, selector),
    click: async () => page.raw.click(...(await centre())),
    tap: async () => page.raw.touch(...(await centre())),
  };
}

// What the tests drive: playwright's names for the few things they do.
function pageOf(raw) {
  const page = {
    raw,
    evaluate: (fn, arg) => raw.evaluate(call(fn, arg)),
    // Asks again until the answer is true; a question that fails (the page is between two
    // documents, after a navigation the page made itself) is asked again too.
    async waitForFunction(fn, arg, { timeout = WAIT_MS } = {}) {
      const end = Date.now() + timeout;
      let failed = "";
      for (;;) {
        try {
          const v = await raw.evaluate(call(fn, arg));
          if (v) return v;
          failed = "";
        } catch (e) {
          failed = `; the last try failed: ${e.message}`;
        }
        if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${call(fn, arg)}${failed}`);
        await page.waitForTimeout(POLL_MS);
      }
    },
    waitForTimeout: (ms) => new Promise((r) => setTimeout(r, ms)),
    goto: (to) => raw.goto(to),
    reload: () => raw.reload(),
    url: () => raw.url(),
    keyboard: { press: (key) => raw.press(key) },
    locator: (selector) => locator(page, selector),
    screenshot: ({ path }) => raw.screenshot(path),
  };
  return page;
}

// A fresh browser with an empty profile. b.url is this browser's way to the site; b.hold,
// b.addScript and b.setOffline change what it gets from there; b.errors() is what every
// page so far threw. options go to the engine's backend.
export async function launch(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), `zorva-${engine}-`));
  const proxy = await startProxy(site);
  let raw;
  try {
    raw = await backend.open({ profile, width: CANVAS.w, height: CANVAS.h, options });
  } catch (e) {
    await proxy.close();
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const page = pageOf(raw);
  return {
    page,
    url: proxy.url,
    hold: (suffix) => proxy.hold(suffix),
    addScript: (fn) => proxy.addScript(`(${fn})();`),
    setOffline: (on) => proxy.setOffline(on),
    errors: () => page.evaluate(() => window.zorvaTestErrors || ["the error catcher is missing"]),
    async close() {
      try { await raw.close(); } finally {
        await proxy.close();
        rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

export async function firstFrame(page) {
  await page.waitForFunction(() => window.zorva && window.zorva.firstFrame !== null, null,
    { timeout: WAIT_MS });
}

export const dump = (page) => page.evaluate(() => window.zorva.dump());

export function drawn(frame, name, tag) {
  return frame.objects.filter((o) => o.drawn && o.name === name && (!tag || o.tag === tag));
}

// Waits until the frame passes the test; returns that frame.
export async function until(page, test, what) {
  const end = Date.now() + WAIT_MS;
  let frame = null;
  while (Date.now() < end) {
    frame = await dump(page);
    if (frame && test(frame)) return frame;
    await page.waitForTimeout(50);
  }
  throw new Error(`waited for ${what}; the game shows ${frame && frame.scene}`);
}

// A touch on a canvas point, through the page's letterbox.
export async function touch(page, x, y) {
  const at = await page.evaluate(([x, y, w, h]) => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    const s = Math.min(r.width / w, r.height / h);
    return [r.left + (r.width - w * s) / 2 + x * s, r.top + (r.height - h * s) / 2 + y * s];
  }, [x, y, CANVAS.w, CANVAS.h]);
  await page.raw.touch(at[0], at[1]);
}

// Touches the first drawn object of that name once it has stood still for a moment
// (menus slide their panels in).
export async function tapObject(page, name, tag) {
  let last = "";
  const frame = await until(page, (f) => {
    const o = drawn(f, name, tag)[0];
    const here = o ? JSON.stringify(o.rect) : "";
    const still = here !== "" && here === last;
    last = here;
    return still;
  }, `${name} to stand still`);
  const [x, y, w, h] = drawn(frame, name, tag)[0].rect;
  await touch(page, x + w / 2, y + h / 2);
}

export const inScene = (page, scene) =>
  until(page, (f) => f.scene === scene, `scene ${scene}`);

// The play button that unlocks sound; the game runs (silent) before it.
export async function pressPlay(page) {
  await page.locator("#play").tap();
  await page.waitForFunction(() => window.zorva.soundUnlocked);
}

// From the title to the first level of Level 1 Easy.
export async function openLevelOne(page) {
  await inScene(page, "MainMenuScene");
  await tapObject(page, "Level1Easy");
  await inScene(page, "LevelSelectionScene");
  await tapObject(page, "Level1");
  await inScene(page, "A1");
}

// Taps the copy of each missing letter, left to right, until the end panel is up.
export async function winLevel(page) {
  const end = Date.now() + WAIT_MS;
  while (Date.now() < end) {
    const frame = await until(page, (f) => drawn(f, "Next").length > 0 ||
      f.objects.some((o) => o.tag === "Clone" && o.drawn), "the letter copies or the end panel");
    if (drawn(frame, "Next").length) return frame;
    // A gap is a letter of the word not shown whose copy is out among the choices.
    const gaps = frame.objects.filter((o) => o.path === "Word/" + o.name && !o.drawn && o.rect &&
      drawn(frame, o.name, "Clone").length > 0);
    gaps.sort((a, b) => a.rect[0] - b.rect[0]);
    if (gaps.length) {
      const [x, y, w, h] = drawn(frame, gaps[0].name, "Clone")[0].rect;
      await touch(page, x + w / 2, y + h / 2);
    }
    await page.waitForTimeout(400);
  }
  throw new Error("the level was not won in time");
}

export async function shot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, name + ".png") });
}

export const textOf = (frame, path) => (frame.objects.find((o) => o.path === path) || {}).text;

// Drops a file with these bytes on the canvas, as a file manager would.
export async function drop(page, name, text) {
  const before = await page.evaluate(() => window.zorva.drops);
  await page.evaluate(([name, text]) => {
    const data = new DataTransfer();
    data.items.add(new File([text], name, { type: "text/plain" }));
    document.getElementById("canvas").dispatchEvent(
      new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [name, text]);
  await page.waitForFunction((n) => window.zorva.drops > n, before);
  await page.waitForTimeout(300); // the game takes it in its next frame
}

const HOLD_MS = 3300; // the gate's three seconds of focus on its button, and a little
const ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
  "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
  "eighteen", "nineteen"];
const TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
  "ninety"];
// "forty-seven" -> 47
function fromWords(words) {
  const [tens, ones] = words.split("-");
  if (ONES.includes(tens)) return ONES.indexOf(tens);
  return TENS.indexOf(tens) * 10 + (ones ? ONES.indexOf(ones) : 0);
}

// From the main menu, by the keyboard's way through the gate, to the parents' corner's
// word lists page.
export async function listsPage(page) {
  await cornerPage(page, "Lists");
}

// Through the gate by the keyboard's way into the parents' corner, then the tab of that name.
export async function cornerPage(page, tab) {
  for (let i = 0; i < 40 && (await dump(page)).focused !== "Parents"; i++) {
    await page.keyboard.press("Tab");
    await page.waitForTimeout(50);
  }
  if ((await dump(page)).focused !== "Parents") throw new Error("Tab never reached Parents");
  await page.waitForTimeout(HOLD_MS);
  await page.keyboard.press("Enter");
  const gate = await until(page, (f) => drawn(f, "Question").length > 0, "the gate");
  const asked = fromWords(textOf(gate, "Gate/Question").split(" ").pop());
  const answer = ["A1", "A2", "A3", "A4"].find(
    (a) => textOf(gate, `Gate/${a}/Label`) === String(asked));
  if (!answer) throw new Error(`no answer ${asked} on the gate`);
  await tapObject(page, answer);
  await inScene(page, "ParentsScene");
  await tapObject(page, tab);
}
