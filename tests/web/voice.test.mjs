// The built-in voice in the browser: a list's new words are spoken into clips beside the
// list by flite compiled into the page, one word after a frame at most and only in the
// time the frame leaves, so the game's frames keep their pace while a list is made.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 120000;
const FOLDER = "/save/lists/900";
const WORDS = ["elephant", "dinosaur", "treasure", "sandwich", "pumpkins", "cat"];
const LONGEST_FRAME_MS = 33; // a frame with a word made in it, the game's own work included
const LONGEST_GAP_MS = 34; // two refreshes of a 60 Hz display, and a little for the timer

const clipState = (page, folder, word) => page.evaluate(([f, w]) => Module.ccall(
  "zorva_word_clip", "number", ["string", "string"], [f, w]), [folder, word]);

test("a list's words are spoken between frames without slowing them", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(d.url);
    await d.firstFrame(page);
    await d.inScene(page, "MainMenuScene");
    await page.waitForFunction(() => window.zorva.voice === "ready");
    await page.waitForTimeout(1000); // the menu's panel has come in

    // Asked for all at once, as a list is when it opens; watched on every page frame.
    const run = await page.evaluate(([folder, words]) => new Promise((done) => {
      const state = (w) => Module.ccall("zorva_word_clip", "number", ["string", "string"],
        [folder, w]);
      window.zorva.frameGaps.splice(0);
      window.zorva.frameWork.splice(0);
      const asked = words.map(state);
      const ready = [];
      const end = performance.now() + 20000;
      function tick(now) {
        const states = words.map(state);
        ready.push(states.filter((s) => s === 1).length);
        if (states.every((s) => s !== 0) || now > end)
          done({ asked, states, ready, gaps: window.zorva.frameGaps.splice(0),
            work: window.zorva.frameWork.splice(0) });
        else requestAnimationFrame(tick);
      }
      requestAnimationFrame(tick);
    }), [FOLDER, WORDS]);

    assert.deepEqual(run.asked, WORDS.map(() => 0), "no clip was there before");
    assert.deepEqual(run.states, WORDS.map(() => 1), "every word is spoken");
    // One word a frame at most: never two new clips between two page frames.
    const steps = run.ready.slice(1).map((n, i) => n - run.ready[i]);
    assert.ok(Math.max(run.ready[0], ...steps) <= 1, `clips made a frame: ${run.ready.join(" ")}`);
    const longestWork = Math.max(...run.work), longestGap = Math.max(...run.gaps);
    console.log(`voice: ${WORDS.length} words in ${run.ready.length} page frames; ` +
      `longest frame ${longestWork.toFixed(1)} ms, longest gap ${longestGap.toFixed(1)} ms`);
    assert.ok(longestWork <= LONGEST_FRAME_MS, `a frame took ${longestWork.toFixed(1)} ms`);
    assert.ok(longestGap <= LONGEST_GAP_MS, `frames came ${longestGap.toFixed(1)} ms apart`);

    // Each clip a WAV of the voice's 16 kHz samples, levelled like the shipped clips.
    const clips = await page.evaluate(([folder, words]) => words.map((w) => {
      const bytes = Module.FS.readFile(`${folder}/${w}.wav`);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      const tag = (at) => String.fromCharCode(...bytes.slice(at, at + 4));
      let peak = 0;
      for (let at = 44; at + 1 < bytes.length; at += 2)
        peak = Math.max(peak, Math.abs(view.getInt16(at, true)));
      return { riff: tag(0), wave: tag(8), rate: view.getUint32(24, true),
        seconds: (bytes.length - 44) / 2 / view.getUint32(24, true), peak };
    }), [FOLDER, WORDS]);
    for (const [i, clip] of clips.entries()) {
      const what = `${WORDS[i]}: ${JSON.stringify(clip)}`;
      assert.equal(clip.riff + clip.wave, "RIFFWAVE", what);
      assert.equal(clip.rate, 16000, what);
      assert.ok(clip.seconds > 0.2 && clip.seconds < 1.5, what);
      assert.ok(clip.peak > 8000, what); // -12 dBFS and louder: speech, not silence
    }
    // Asked for again, a word is taken from its file.
    assert.equal(await clipState(page, FOLDER, "elephant"), 1);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

// The voice's module comes after the first frame: a word asked for before it waits, and is
// spoken once the module is in.
test("a word asked for before the voice is in waits for it", { timeout: TEST_MS }, async () => {
  const b = await d.launch({ serviceWorkers: "block" });
  const { page, context } = b;
  let release;
  const held = new Promise((r) => { release = r; });
  await context.route("**/voice.js", async (route) => { await held; await route.continue(); });
  try {
    await page.goto(d.url);
    await d.firstFrame(page);
    assert.equal(await clipState(page, FOLDER, "rocket"), 0);
    await page.waitForFunction(() => window.zorva.laterData);
    await page.waitForTimeout(1500); // more than the voice's wait before it tries again
    assert.equal(await clipState(page, FOLDER, "rocket"), 0, "no voice yet: still waiting");
    assert.equal(await page.evaluate(() => window.zorva.voice), "pending");
    release();
    await page.waitForFunction(() => window.zorva.voice === "ready");
    await page.waitForFunction(([f]) => Module.ccall("zorva_word_clip", "number",
      ["string", "string"], [f, "rocket"]) === 1, [FOLDER], { timeout: 10000 });
    assert.deepEqual(b.errors, []);
  } finally {
    release();
    await b.close();
  }
});
