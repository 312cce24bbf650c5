// A grown-up's recording in the browser, Chromium's fake microphone playing a spoken word
// (--use-file-for-fake-audio-capture): the round button held on the corner's Voices page,
// the take kept in the save folder and copied to IndexedDB, still starred after a reload.
// Without a microphone, and with the permission refused, the page says so plainly.
// Chromium only: the other engines have no fake microphone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import * as d from "./driver.mjs";

const TEST_MS = 180000;
const { textOf } = d;
const skip = d.engine !== "chromium" && "only Chromium has a fake microphone";

// The fixture's word, 16-bit mono, between quiet room noise: 1 s before, 2.4 s after
// (Chromium plays the file over and over, so a hold of 2.5 s hears the word once).
function fakeMicrophone(dir) {
  const wav = readFileSync(new URL("../fixtures/recording/cat.wav", import.meta.url));
  const data = wav.indexOf("data");
  const rate = wav.readUInt32LE(24);
  const word = wav.subarray(data + 8, data + 8 + wav.readUInt32LE(data + 4));
  const before = rate, after = Math.round(rate * 2.4), n = before + word.length / 2 + after;
  const out = Buffer.alloc(44 + n * 2);
  out.write("RIFF", 0); out.writeUInt32LE(36 + n * 2, 4); out.write("WAVEfmt ", 8);
  out.writeUInt32LE(16, 16); out.writeUInt16LE(1, 20); out.writeUInt16LE(1, 22);
  out.writeUInt32LE(rate, 24); out.writeUInt32LE(rate * 2, 28); out.writeUInt16LE(2, 32);
  out.writeUInt16LE(16, 34); out.write("data", 36); out.writeUInt32LE(n * 2, 40);
  let seed = 7;
  const hiss = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return (seed / 2147483648 - 0.5) * 60; };
  for (let i = 0; i < n; i++) {
    const w = i >= before && i < before + word.length / 2 ? word.readInt16LE((i - before) * 2) / 16 : 0;
    out.writeInt16LE(Math.round(w + hiss()), 44 + i * 2);
  }
  const file = join(dir, "cat-said.wav");
  writeFileSync(file, out);
  return file;
}

// Into the Voices page, the first stage's words, "cat" chosen.
async function toCat(page) {
  await d.firstFrame(page);
  await page.keyboard.press("Space");
  await d.inScene(page, "MainMenuScene");
  await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
  await d.cornerPage(page, "Voices");
  await d.tapObject(page, "GroupWords");
  await d.tapObject(page, "Card0");
  await d.until(page, (f) => textOf(f, "VoicesPage/Chosen/Label") === "cat", "cat chosen");
}

// The mouse held down on the round button.
async function hold(page, ms) {
  const f = await d.dump(page);
  const [x, y, w, h] = d.drawn(f, "Record")[0].rect;
  const at = await page.evaluate(([x, y]) => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    const s = Math.min(r.width / 1280, r.height / 720);
    return [r.left + (r.width - 1280 * s) / 2 + x * s, r.top + (r.height - 720 * s) / 2 + y * s];
  }, [x + w / 2, y + h / 2]);
  const mouse = page.raw.playwright.mouse;
  await mouse.move(at[0], at[1]);
  await mouse.down();
  await page.waitForTimeout(ms);
  await mouse.up();
}

const message = (f) => textOf(f, "VoicesPage/Message") || "";
const starred = (f) => d.drawn(f, "Mark").map((o) => o.path);

test("a word recorded with the fake microphone is kept and survives a reload",
  { timeout: TEST_MS, skip }, async () => {
    const dir = mkdtempSync(join(tmpdir(), "zorva-mic-"));
    const b = await d.launch({ extraArgs: ["--use-fake-device-for-media-stream",
      "--use-fake-ui-for-media-stream", `--use-file-for-fake-audio-capture=${fakeMicrophone(dir)}`] });
    const { page } = b;
    try {
      await page.goto(b.url);
      await toCat(page);
      const synced = await page.evaluate(() => window.zorva.syncs);
      await hold(page, 2500);
      const kept = await d.until(page, (f) => /is recorded/.test(message(f)), "the take kept");
      assert.deepEqual(starred(kept), ["VoicesPage/Cards/Card0/Mark"]);
      await page.waitForFunction((n) => window.zorva.syncs > n, synced);
      // The file as the game wrote it: trimmed to the word, levelled.
      const stats = await page.evaluate(() => {
        const bytes = window.Module.FS.readFile("/save/recordings/en/voice/words/cat.wav");
        const view = new DataView(bytes.buffer, bytes.byteOffset);
        const n = (bytes.length - 44) / 2;
        let sum = 0, peak = 0;
        for (let i = 0; i < n; i++) {
          const v = view.getInt16(44 + i * 2, true) / 32768;
          sum += v * v; peak = Math.max(peak, Math.abs(v));
        }
        return { seconds: n / view.getUint32(24, true), rms: 10 * Math.log10(sum / n),
          peak: 20 * Math.log10(peak) };
      });
      console.log(`# recorded in Chromium: ${stats.seconds.toFixed(3)} s, RMS ` +
        `${stats.rms.toFixed(2)} dBFS, peak ${stats.peak.toFixed(2)} dBFS`);
      assert.ok(stats.seconds > 0.4 && stats.seconds < 1.2, `${stats.seconds} s`);
      assert.ok(Math.abs(stats.rms + 18) < 0.5, `RMS ${stats.rms}`);
      assert.ok(stats.peak <= -0.5, `peak ${stats.peak}`);

      await page.reload();
      await toCat(page);
      const again = await d.dump(page);
      assert.deepEqual(starred(again), ["VoicesPage/Cards/Card0/Mark"]);
      assert.deepEqual(await b.errors(), []);
    } finally {
      await b.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });

for (const [what, extraArgs, said] of [
  ["no microphone", ["--use-fake-ui-for-media-stream"], /^No microphone was found$/],
  ["the microphone refused", ["--use-fake-device-for-media-stream", "--deny-permission-prompts"],
    /^The microphone is not allowed: /],
]) {
  test(`${what} is said plainly and nothing is kept`, { timeout: TEST_MS, skip }, async () => {
    const b = await d.launch({ extraArgs });
    const { page } = b;
    try {
      await page.goto(b.url);
      await toCat(page);
      await hold(page, 1500);
      const told = await d.until(page, (f) => said.test(message(f)), `${what} told`);
      console.log(`# ${what}: ${message(told)}`);
      assert.deepEqual(starred(told), []);
      const kept = await page.evaluate(() =>
        window.Module.FS.analyzePath("/save/recordings/en/voice/words/cat.wav").exists);
      assert.equal(kept, false);
      assert.deepEqual(await b.errors(), []);
    } finally {
      await b.close();
    }
  });
}
