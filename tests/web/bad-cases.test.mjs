// The browser build where things go wrong: no storage, a broken save, the back gesture
// twice, and taps while data is still on its way.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 180000; // a stuck browser fails the test instead of the whole run

const lock = (f, n) => f.objects.some((o) => o.path === `Grid/Level${n}/Lock` && o.drawn);
async function levelButtons(page) {
  await d.inScene(page, "MainMenuScene");
  await d.tapObject(page, "Level1Easy");
  await d.inScene(page, "LevelSelectionScene");
  return d.until(page, (f) => lock(f, 3), "the level buttons");
}

test("without storage the game plays and says once that progress is not kept", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    // As in a private window that refuses IndexedDB.
    b.addScript(() => {
      Object.defineProperty(window, "indexedDB", {
        get() { throw new DOMException("refused", "SecurityError"); },
      });
    });
    await page.goto(b.url);
    await d.firstFrame(page);
    assert.equal(await page.evaluate(() => window.zorva.storage), "unavailable");
    await assert.doesNotReject(page.locator("#notice").waitFor({ state: "visible" }));
    assert.match(await page.locator("#notice").innerText(), /stay only while this page is open/);
    await d.pressPlay(page);
    await d.openLevelOne(page);
    await d.winLevel(page);
    assert.equal(await page.evaluate(() => window.zorva.storage), "unavailable");
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});

test("a broken stored save is refused and the game plays on from the start", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url);
    await d.firstFrame(page);
    await page.evaluate(() => new Promise((done) => {
      const junk = new Uint8Array(300).map((_, i) => (i * 37) & 255);
      Module.FS.writeFile("/save/Zorva.dat", junk);
      Module.FS.syncfs(false, done);
    }));
    await page.reload();
    await d.firstFrame(page);
    const levels = await levelButtons(page);
    assert.equal(lock(levels, 1), false, "level 1 is open");
    assert.equal(lock(levels, 2), true, "level 2 stays locked");
    const log = await page.evaluate(() => window.zorva.log.join("\n"));
    assert.match(log, /Zorva\.dat|save/i, "the refusal is logged");
    await d.tapObject(page, "Level1");
    await d.inScene(page, "A1");
    await d.winLevel(page);
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});

test("the back gesture twice opens the quit dialog; Yes says Bye and can start again", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url);
    await d.firstFrame(page);
    await d.inScene(page, "MainMenuScene");
    const where = await page.url();
    for (let i = 0; i < 2; i++) {
      await page.evaluate(() => history.back());
      await page.waitForTimeout(300);
    }
    assert.equal(await page.url(), where, "still on the game's page");
    await d.until(page, (f) => d.drawn(f, "Yes").length && d.drawn(f, "No").length,
      "the quit dialog");
    await d.tapObject(page, "Yes");
    await page.locator("#bye").waitFor({ state: "visible" });
    assert.match(await page.locator("#bye").innerText(), /Bye!/);
    assert.ok((await page.evaluate(() => window.zorva.log)).includes("working"));
    await d.shot(page, "bye");
    await page.evaluate(() => { window.beforeAgain = true; });
    await page.locator("#again").click();
    // The game's first frame in the page that button opened, not the one it left.
    await page.waitForFunction(() => !window.beforeAgain && window.zorva &&
      window.zorva.firstFrame !== null);
    assert.equal((await d.dump(page)).scene, "TitleScene");
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});

test("taps before the data is loaded do nothing, and a level waits for its data", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    const releaseFirst = b.hold("/core.data");
    const releaseLater = b.hold("/more.data");
    await page.goto(b.url);
    await page.locator("#loading").waitFor({ state: "visible" });
    for (const [x, y] of [[640, 360], [200, 600], [1100, 100]]) await d.touch(page, x, y);
    releaseFirst();
    await d.firstFrame(page);
    await d.inScene(page, "MainMenuScene");
    await d.tapObject(page, "Level1Easy");
    await d.inScene(page, "LevelSelectionScene");
    await d.tapObject(page, "Level1");
    // The level's pictures and voices are not here yet: the bar shows, the screen stays.
    await page.locator("#loading.waiting").waitFor({ state: "visible" });
    await page.waitForTimeout(500);
    assert.equal((await d.dump(page)).scene, "LevelSelectionScene");
    releaseLater();
    await d.inScene(page, "A1");
    await page.locator("#loading").waitFor({ state: "hidden" });
    await d.winLevel(page);
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});

test("the network lost while the later data comes: the game waits, then goes on", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    const release = b.hold("/more.data");
    await page.goto(b.url);
    await d.firstFrame(page);
    await d.inScene(page, "MainMenuScene");
    await d.tapObject(page, "Level1Easy");
    await d.inScene(page, "LevelSelectionScene");
    await d.tapObject(page, "Level1");
    await page.locator("#loading.waiting").waitFor({ state: "visible" });
    // The file's connection is cut: the page says nothing a child could see and throws nothing.
    b.setOffline(true);
    release();
    await page.waitForFunction(() => window.zorvaTestErrors.length > 0 ||
      window.zorva.laterDataFailed > 0);
    assert.equal((await d.dump(page)).scene, "LevelSelectionScene");
    assert.deepEqual(await b.errors(), []);
    b.setOffline(false);
    await d.inScene(page, "A1");
    await page.locator("#loading").waitFor({ state: "hidden" });
    await d.winLevel(page);
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});
