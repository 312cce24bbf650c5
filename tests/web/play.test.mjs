// The browser build played as a child would, by touch: a level won, kept over a reload in
// IndexedDB, and the game starting again with the network off.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 180000; // a stuck browser fails the test instead of the whole run

test("level 1 won by touch, kept over a reload, starts offline", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url);
    await d.firstFrame(page);
    assert.equal((await d.dump(page)).scene, "TitleScene");
    await page.waitForTimeout(1500); // the logo's letters come in
    await d.shot(page, "title");
    // The first tap lets the browser play sound (headless chromium may allow it before).
    await d.pressPlay(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null,
      { timeout: 10000 });

    await d.openLevelOne(page);
    await d.until(page, (f) => f.objects.some((o) => o.tag === "Clone" && o.drawn), "the letters");
    await d.shot(page, "level");
    await d.winLevel(page);
    // Found at once: three stars, and the panel's three buttons.
    const panel = ["Star1G", "Star2G", "Star3G", "Next", "Replay", "Menu"];
    await d.until(page, (f) => panel.every((n) => d.drawn(f, n).length === 1), "the end panel");
    await page.waitForTimeout(500);
    await d.shot(page, "end-panel");
    await page.waitForFunction(() => window.zorva.syncs > 0, null, { timeout: 10000 });

    // The save came back from IndexedDB: level 2 has no lock.
    await page.reload();
    await d.firstFrame(page);
    assert.equal(await page.evaluate(() => window.zorva.storage), "kept");
    await d.inScene(page, "MainMenuScene");
    await d.tapObject(page, "Level1Easy");
    const levels = await d.inScene(page, "LevelSelectionScene");
    const lock = (f, n) => f.objects.some((o) => o.path === `Grid/Level${n}/Lock` && o.drawn);
    const shown = await d.until(page, (f) => lock(f, 3), "the level buttons");
    assert.equal(lock(shown, 2), false, "level 2 is open after the reload");
    assert.ok(levels);

    // Offline: the service worker has every file.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      { timeout: 10000 }).catch(() => page.reload());
    b.setOffline(true); // the server is gone: every connection to it is refused
    await page.reload();
    await d.firstFrame(page);
    assert.equal((await d.dump(page)).scene, "TitleScene");
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});
