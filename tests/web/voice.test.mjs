// The built-in voice in the browser: the words of a list dropped in the parents' corner are
// spoken by flite in the voice module, which runs in a worker of its own (or in the page
// where there are no workers), and written into clips beside the list, one word after a
// frame at most and only in the time the frame leaves. The frames' times are printed, not
// judged: a shared machine's timing is no test; bench/web-stalls.sh is where speed is
// measured.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 150000;
const LISTS = "/save/lists";
const WORDS = ["elephant", "dinosaur", "treasure", "sandwich", "pumpkins", "cat"];

// From the title to the corner's word lists page, the voice's module in or not.
async function toLists(b) {
  const { page } = b;
  await page.goto(b.url);
  await d.firstFrame(page);
  await page.keyboard.press("Space");
  await d.inScene(page, "MainMenuScene");
  await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
  await page.waitForTimeout(1000); // the panel has come in
  await d.listsPage(page);
  await d.until(page, (f) => d.drawn(f, "Empty").length > 0, "no lists yet");
}

// The words whose clips are written in any list's folder, read in the page.
const spokenScript = `(() => {
  const FS = Module.FS, said = [];
  let lists = [];
  try { lists = FS.readdir("${LISTS}"); } catch (e) { return said; }
  for (const id of lists.filter((n) => /^[0-9]+$/.test(n)))
    for (const f of FS.readdir("${LISTS}/" + id))
      if (f.endsWith(".wav")) said.push(f.slice(0, -4));
  return said.sort();
})()`;
const spoken = (page) => page.evaluate(spokenScript);

// Every word of a dropped list is spoken and written, one clip a frame at most; each clip a
// WAV levelled like the shipped ones. `inPage`: where the voice is expected to run.
async function speaksTheList({ prepare, inPage }) {
  const b = await d.launch();
  const { page } = b;
  if (prepare) prepare(b);
  try {
    await toLists(b);
    await page.waitForFunction(() => window.zorva.voice === "ready");
    // With a worker the page never runs the voice module itself: no word takes its frames.
    assert.deepEqual(await page.evaluate(() =>
      [window.zorva.voiceWorker, typeof window.ZorvaVoice]),
      inPage ? [false, "function"] : [true, "undefined"]);
    assert.deepEqual(await spoken(page), []);

    // Watched on every page frame from the drop until every word is spoken: the frames
    // from the one that hands the file to the game on.
    const run = await page.evaluate(([script, name, text, count]) => new Promise((done) => {
      const counts = [], before = window.zorva.drops;
      const end = performance.now() + 20000;
      let handed = false;
      function tick(now) {
        if (!handed && window.zorva.drops > before) {
          handed = true;
          window.zorva.frameGaps.splice(0);
          window.zorva.frameWork.splice(0);
        }
        if (handed) counts.push(eval(script).length);
        if ((handed && counts[counts.length - 1] >= count) || now > end)
          done({ counts, gaps: window.zorva.frameGaps.splice(0),
            work: window.zorva.frameWork.splice(0) });
        else requestAnimationFrame(tick);
      }
      const data = new DataTransfer();
      data.items.add(new File([text], name, { type: "text/plain" }));
      document.getElementById("canvas").dispatchEvent(
        new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
      requestAnimationFrame(tick);
    }), [spokenScript, "Big Words.txt", WORDS.join("\n") + "\n", WORDS.length]);
    assert.deepEqual(await spoken(page), [...WORDS].sort(), "every word is spoken");
    // One word a frame at most: never two new clips between two page frames.
    const steps = run.counts.slice(1).map((n, i) => n - run.counts[i]);
    assert.ok(Math.max(...steps) <= 1, `clips a frame: ${run.counts.join(" ")}`);
    const longestWork = Math.max(...run.work), longestGap = Math.max(...run.gaps);
    console.log(`voice: ${WORDS.length} words in ${run.counts.length} page frames; ` +
      `longest frame ${longestWork.toFixed(1)} ms, longest gap ${longestGap.toFixed(1)} ms`);

    // Each clip a WAV of the voice's 16 kHz samples, levelled like the shipped clips.
    const clips = await page.evaluate(([lists, words]) => {
      const id = Module.FS.readdir(lists).find((n) => /^[0-9]+$/.test(n));
      return words.map((w) => {
        const bytes = Module.FS.readFile(`${lists}/${id}/${w}.wav`);
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        const tag = (at) => String.fromCharCode(...bytes.slice(at, at + 4));
        let peak = 0;
        for (let at = 44; at + 1 < bytes.length; at += 2)
          peak = Math.max(peak, Math.abs(view.getInt16(at, true)));
        return { riff: tag(0), wave: tag(8), rate: view.getUint32(24, true),
          seconds: (bytes.length - 44) / 2 / view.getUint32(24, true), peak };
      });
    }, [LISTS, WORDS]);
    for (const [i, clip] of clips.entries()) {
      const what = `${WORDS[i]}: ${JSON.stringify(clip)}`;
      assert.equal(clip.riff + clip.wave, "RIFFWAVE", what);
      assert.equal(clip.rate, 16000, what);
      assert.ok(clip.seconds > 0.2 && clip.seconds < 1.5, what);
      assert.ok(clip.peak > 8000, what); // -12 dBFS and louder: speech, not silence
    }
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
}

const places = [
  { what: "in the voice's worker", inPage: false },
  { what: "in the page, where there are no workers", inPage: true,
    prepare: (b) => b.addScript(() => { delete window.Worker; }) },
  { what: "in the page, when the worker's script cannot be had", inPage: true,
    // The worker asked for a script the site does not have, as when it failed to come.
    prepare: (b) => b.addScript(() => {
      const Real = window.Worker;
      window.Worker = class extends Real {
        constructor(script, options) {
          super(String(script).endsWith("voice-worker.js") ? "missing-voice-worker.js" : script,
            options);
        }
      };
    }) },
];
for (const place of places)
  test(`a dropped list's words are spoken ${place.what}, one clip a frame at most`,
    { timeout: TEST_MS }, () => speaksTheList(place));

// The voice's module comes after the first frame: words asked for before it is in wait,
// and are spoken once it is.
test("words asked for before the voice is in wait for it", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  const release = b.hold("/voice.js");
  try {
    await toLists(b);
    await d.drop(page, "Early.txt", "rocket\n");
    await page.waitForTimeout(1500); // more than the voice's wait before it tries again
    assert.deepEqual(await spoken(page), [], "no voice yet: still waiting");
    assert.equal(await page.evaluate(() => window.zorva.voice), "pending");
    release();
    await page.waitForFunction(() => window.zorva.voice === "ready");
    await page.waitForFunction(spokenScript + '.includes("rocket")', null, { timeout: 10000 });
    assert.deepEqual(await b.errors(), []);
  } finally {
    release();
    await b.close();
  }
});
