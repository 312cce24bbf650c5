// Frames that stall in the browser build, in Debian's headless chromium, for each site given
// (the build measured, and one built from main beside it, in the same run under the same load):
//   level openings   the first level of Level 1 Easy (the one a new child has open) opened
//                    again and again from the main menu, left each time by its Home button:
//                    per opening, the longest gap between the game's frames in the 5 s after
//                    its first frame, and how many gaps are over 33 ms
//   the voice        20 new words of a list dropped in the parents' corner: from the drop to
//                    the last clip written, and the longest frame (the game's frame with the
//                    work after it) and the longest gap while they are made
// beside a minimal page (a canvas cleared on every animation frame, nothing else) run as long
// as the openings, its gaps cut into 5 s spans.
//   node web-stalls.mjs OPENINGS URL...
import * as d from "../tests/web/driver.mjs";

const [openings, ...urls] = process.argv.slice(2);
const OPENINGS = Number(openings);
const SPAN_MS = 5000;
const LIST = ["elephant", "dinosaur", "sandwich", "umbrella", "rainbows", "treasure",
  "tortoise", "kangaroo", "pumpkins", "lanterns", "blankets", "crayons", "dolphins",
  "feathers", "giraffes", "hamsters", "jellies", "kittens", "mittens", "noodles"];

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (x) => x.toFixed(1).padStart(6);
const over = (xs) => xs.filter((x) => x > 33).length;

// The page's own frame callback is wrapped to keep every frame's time and scene as well.
async function title(url) {
  const b = await d.launch();
  await b.page.goto(url);
  await d.firstFrame(b.page);
  await b.page.waitForFunction(() => window.zorva.laterData);
  await b.page.evaluate(() => {
    const inner = Module.zorvaFrame;
    window.benchFrames = [];
    // Whether the loop rested before this frame: a resting page's frames are apart on
    // purpose, and its gaps are no stall.
    Module.zorvaFrame = (scene) => {
      window.benchFrames.push([performance.now(), scene || "", window.zorva.resting]);
      if (window.benchFrames.length > 20000) window.benchFrames.splice(0, 10000);
      inner(scene);
    };
  });
  return b;
}

async function levelOpenings(url) {
  const b = await title(url);
  const { page } = b;
  const longest = [], counts = [];
  try {
    for (let n = 1; n <= OPENINGS; n++) {
      await d.inScene(page, "MainMenuScene");
      await d.tapObject(page, "Level1Easy");
      await d.inScene(page, "LevelSelectionScene");
      await page.evaluate(() => window.benchFrames.splice(0));
      await d.tapObject(page, "Level1");
      await d.inScene(page, "A1");
      const gaps = await page.evaluate(([scene, span]) => new Promise((done) => {
        const wait = () => {
          const frames = window.benchFrames;
          const at = frames.findIndex(([, s]) => s === scene);
          if (at < 1 || performance.now() < frames[at][0] + span + 100) { setTimeout(wait, 100); return; }
          // From the frame that opened the level (its gap holds the loading) on.
          const gaps = [];
          for (let i = at; i < frames.length && frames[i][0] <= frames[at][0] + span; i++)
            if (!frames[i - 1][2]) gaps.push(frames[i][0] - frames[i - 1][0]);
          done(gaps);
        };
        wait();
      }), ["A1", SPAN_MS]);
      longest.push(Math.max(...gaps));
      counts.push(over(gaps));
      await d.tapObject(page, "Home");
    }
  } finally {
    await b.close();
  }
  return { longest, counts };
}

async function voice(url) {
  const b = await title(url);
  const { page } = b;
  try {
    await page.keyboard.press("Space");
    await d.inScene(page, "MainMenuScene");
    await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
    await page.waitForTimeout(1000);
    await d.listsPage(page);
    await page.waitForFunction(() => window.zorva.voice === "ready");
    await page.waitForTimeout(1000); // the corner's own frames settle
    return await page.evaluate(([text, count]) => new Promise((done) => {
      const spoken = () => {
        let n = 0;
        try {
          for (const id of Module.FS.readdir("/save/lists").filter((f) => /^[0-9]+$/.test(f)))
            n += Module.FS.readdir("/save/lists/" + id).filter((f) => f.endsWith(".wav")).length;
        } catch (e) { /* no list yet */ }
        return n;
      };
      const before = window.zorva.drops;
      let from = null;
      function tick(now) {
        if (from === null && window.zorva.drops > before) {
          from = now;
          window.zorva.frameGaps.splice(0);
          window.zorva.frameWork.splice(0);
        }
        if (from !== null && spoken() >= count) {
          done({ ms: now - from, work: Math.max(...window.zorva.frameWork),
            gap: Math.max(...window.zorva.frameGaps), worker: window.zorva.voiceWorker === true });
          return;
        }
        requestAnimationFrame(tick);
      }
      const data = new DataTransfer();
      data.items.add(new File([text], "Twenty.txt", { type: "text/plain" }));
      document.getElementById("canvas").dispatchEvent(
        new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
      requestAnimationFrame(tick);
    }), [LIST.join("\n") + "\n", LIST.length]);
  } finally {
    await b.close();
  }
}

async function minimalPage(seconds) {
  const b = await d.launch();
  try {
    // Chromium's own page (the benchmark runs in chromium): the driver's page has no setContent.
    await b.page.raw.playwright.setContent(`<canvas id="c" width="1280" height="720"></canvas>`);
    return await b.page.evaluate((s) => new Promise((done) => {
      const g = document.getElementById("c").getContext("2d");
      const spans = [];
      let last = null, start = null, longest = 0;
      function tick(now) {
        g.fillStyle = "#d9f0ff";
        g.fillRect(0, 0, 1280, 720);
        if (start === null) start = now;
        if (last !== null) longest = Math.max(longest, now - last);
        last = now;
        if (now - start >= 5000 * (spans.length + 1)) { spans.push(longest); longest = 0; }
        if (now - start < s * 1000) requestAnimationFrame(tick); else done(spans);
      }
      requestAnimationFrame(tick);
    }), seconds);
  } finally {
    await b.close();
  }
}

for (const url of urls) {
  const o = await levelOpenings(url);
  const v = await voice(url);
  console.log(`${url}`);
  console.log(`  ${OPENINGS} level openings, longest gap in the 5 s after (ms): median ${ms(median(o.longest))}, ` +
    `worst ${ms(Math.max(...o.longest))}; gaps over 33 ms: ${o.counts.reduce((a, b) => a + b, 0)} ` +
    `(per opening ${o.counts.join(" ")})`);
  console.log(`  voice: 20 words in ${v.ms.toFixed(0)} ms, longest frame ${ms(v.work)} ms, ` +
    `longest gap ${ms(v.gap)} ms (${v.worker ? "in a worker" : "in the page"})`);
}
const m = await minimalPage(OPENINGS * 6);
console.log(`minimal page, same load: ${m.length} spans of 5 s, longest gap median ${ms(median(m))}, ` +
  `worst ${ms(Math.max(...m))}, spans with a gap over 33 ms: ${over(m)}`);
