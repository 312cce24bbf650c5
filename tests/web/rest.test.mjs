// A page whose game shows nothing new rests: its frames come on a slow timer, and a touch
// wakes it to play on at once.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 120000;
const resting = (page) => page.evaluate(() => window.zorva.resting);

test("the menu left alone rests, and a touch wakes it", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url);
    await d.firstFrame(page);
    // The title moves all the while: it never rests.
    assert.equal(await resting(page), false);
    await d.pressPlay(page);
    await d.inScene(page, "MainMenuScene");
    await page.waitForFunction(() => window.zorva.resting, null, { timeout: 10000 });
    const rests = await page.evaluate(() => window.zorva.rests);

    await d.tapObject(page, "Level1Easy");
    await d.inScene(page, "LevelSelectionScene");
    // Awake while the panel slides in, resting again once it stands.
    await page.waitForFunction((n) => window.zorva.resting && window.zorva.rests > n, rests,
      { timeout: 10000 });
    // Resting, the game still takes a touch and opens the level.
    await d.tapObject(page, "Level1");
    await d.inScene(page, "A1");
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});
