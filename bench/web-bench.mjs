// Browser build figures in Debian's headless chromium against tools/serve-web.py:
// bytes before the title's first frame (as served, compressed), the whole build,
// navigation to the first frame, a tap on a level to its first frame, frames in a level,
// and the CPU of a page left alone (the main menu, a won level's end panel 45 s on)
// beside a page that only runs requestAnimationFrame, each in a browser of its own.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import * as d from "../tests/web/driver.mjs";

const site = process.argv[2];
const RUNS = Number(process.env.ZORVA_BENCH_RUNS || 7);
const FRAME_SECONDS = 5;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const mb = (n) => (n / 1e6).toFixed(2) + " MB";
const verdict = (ok) => (ok ? "ok" : "OVER GOAL");

function buildSize() {
  let plain = 0, served = 0;
  for (const f of readdirSync(site)) {
    if (f.endsWith(".gz") || f === "VERSION") continue;
    const size = statSync(join(site, f)).size;
    plain += size;
    let gz = size;
    try { gz = statSync(join(site, f + ".gz")).size; } catch { /* served as it is */ }
    served += Math.min(size, gz);
  }
  return { plain, served };
}

async function oneLoad() {
  const b = await d.launch({ serviceWorkers: "block" });
  const { page } = b;
  const tab = page.raw.playwright;
  const cdp = await tab.context().newCDPSession(tab);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  let bytes = 0, atFirst = null;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  await page.goto(d.url);
  await d.firstFrame(page);
  atFirst = bytes;
  const ms = await page.evaluate(() => window.zorva.firstFrame);
  return { b, page, ms, bytes: atFirst };
}

const size = buildSize();
const loads = [];
let kept = null;
for (let i = 0; i < RUNS; i++) {
  const run = await oneLoad();
  loads.push(run);
  if (i < RUNS - 1) await run.b.close(); else kept = run;
}
const firstBytes = median(loads.map((l) => l.bytes));
const firstMs = median(loads.map((l) => l.ms));

// A tap on level 1 to the level's first frame, with its data already loaded.
const { page, b } = kept;
await page.waitForFunction(() => window.zorva.laterData);
await d.inScene(page, "MainMenuScene");
await d.tapObject(page, "Level1Easy");
await d.inScene(page, "LevelSelectionScene");
await page.evaluate(() => {
  window.zorvaTap = null;
  addEventListener("touchend", (e) => { window.zorvaTap = e.timeStamp; }, { capture: true });
});
await d.tapObject(page, "Level1");
await d.inScene(page, "A1");
const tapMs = await page.evaluate(() => window.zorva.scenes.A1 - window.zorvaTap);

// Frames while the word is presented and the letters come, from the level's first frame on.
await page.evaluate(() => window.zorva.frameGaps.splice(0));
const frames = await page.evaluate((seconds) => new Promise((done) => {
  const gaps = [];
  let last = performance.now();
  const end = last + seconds * 1000;
  function tick(now) {
    gaps.push(now - last);
    last = now;
    if (now < end) requestAnimationFrame(tick); else done(gaps);
  }
  requestAnimationFrame(tick);
}), FRAME_SECONDS);
const gameFrames = await page.evaluate(() => window.zorva.frameGaps.splice(0));
await b.close();
const longest = Math.max(...gameFrames);
const perSecond = gameFrames.length / FRAME_SECONDS;

console.log(`whole build: ${mb(size.plain)} (${mb(size.served)} served compressed) [goal <= 8 MB: ${verdict(size.served <= 8e6)}]`);
console.log(`bytes before the title's first frame: ${mb(firstBytes)} median of ${RUNS} [goal <= 3 MB: ${verdict(firstBytes <= 3e6)}]`);
console.log(`navigation -> first frame: ${firstMs.toFixed(0)} ms median of ${RUNS} (${loads.map((l) => l.ms.toFixed(0)).join(" ")}) [goal <= 1500 ms: ${verdict(firstMs <= 1500)}]`);
console.log(`tap on level 1 -> its first frame: ${tapMs.toFixed(1)} ms [goal <= 100 ms: ${verdict(tapMs <= 100)}]`);
console.log(`frames in level 1 over ${FRAME_SECONDS} s: ${perSecond.toFixed(1)} per second, longest ${longest.toFixed(1)} ms, ${gameFrames.filter((g) => g > 33).length} over 33 ms (page rAF: ${(frames.length / FRAME_SECONDS).toFixed(1)}/s) [goal 60/s, none over 33 ms: ${verdict(perSecond >= 58 && longest <= 33)}]`);

// ---- idle: the renderer processes' CPU (user + system, from /proc) of a browser of our own
const IDLE_SECONDS = Number(process.env.ZORVA_BENCH_IDLE_SECONDS || 5);
const IDLE_SAMPLES = Number(process.env.ZORVA_BENCH_IDLE_SAMPLES || 3);
const TICKS = 100; // USER_HZ on Linux

function processes() {
  const all = [];
  for (const name of readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const cmd = readFileSync(`/proc/${name}/cmdline`, "utf8");
      all.push({ pid: Number(name), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]),
        type: (cmd.match(/--type=([a-z-]+)/) || [, "browser"])[1] });
    } catch { /* gone meanwhile */ }
  }
  return all;
}
// The processes under this node process (the browser it started and the browser's own), by type.
function ticksByType() {
  const all = processes();
  const mine = new Set([process.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); grew = true; }
  }
  const by = {};
  for (const p of all) if (mine.has(p.pid) && p.pid !== process.pid) by[p.type] = (by[p.type] || 0) + p.ticks;
  return by;
}
// % of one core of the renderer and the GPU process over IDLE_SECONDS, median of IDLE_SAMPLES.
async function idleCpu(page) {
  const renderer = [], gpu = [];
  for (let i = 0; i < IDLE_SAMPLES; i++) {
    const a = ticksByType(), t0 = performance.now();
    await page.waitForTimeout(IDLE_SECONDS * 1000);
    const b = ticksByType(), s = (performance.now() - t0) / 1000;
    renderer.push(((b.renderer || 0) - (a.renderer || 0)) / TICKS / s * 100);
    gpu.push(((b["gpu-process"] || 0) - (a["gpu-process"] || 0)) / TICKS / s * 100);
  }
  return { renderer: median(renderer), gpu: median(gpu) };
}
const pct = (c) => `renderer ${c.renderer.toFixed(1)} %, GPU process ${c.gpu.toFixed(1)} %`;
const times = (a, b) => (b.renderer > 0 ? (a.renderer / b.renderer).toFixed(2) + "x" : "-");

{
  const only = await d.launch();
  await only.page.setContent("<!doctype html><canvas></canvas><script>" +
    "function f() { requestAnimationFrame(f); } requestAnimationFrame(f);</script>");
  await only.page.waitForTimeout(2000);
  const raf = await idleCpu(only.page);
  await only.close();

  const menu = await d.launch();
  await menu.page.goto(d.url);
  await d.firstFrame(menu.page);
  await d.inScene(menu.page, "MainMenuScene");
  await menu.page.waitForTimeout(3000); // the panels have slid in
  const menuCpu = await idleCpu(menu.page);
  await menu.close();

  const panel = await d.launch();
  await panel.page.goto(d.url);
  await d.firstFrame(panel.page);
  await d.openLevelOne(panel.page);
  await d.winLevel(panel.page);
  await panel.page.waitForTimeout(45000);
  const panelCpu = await idleCpu(panel.page);
  await panel.close();

  const goal = (c) => verdict(c.renderer <= raf.renderer);
  console.log(`idle CPU, % of a core, median of ${IDLE_SAMPLES} x ${IDLE_SECONDS} s:`);
  console.log(`  a page that only runs requestAnimationFrame: ${pct(raf)}`);
  console.log(`  main menu left alone: ${pct(menuCpu)} (${times(menuCpu, raf)}) [goal <= 1x: ${goal(menuCpu)}]`);
  console.log(`  end panel 45 s after a win: ${pct(panelCpu)} (${times(panelCpu, raf)}) [goal <= 1x: ${goal(panelCpu)}]`);
}
