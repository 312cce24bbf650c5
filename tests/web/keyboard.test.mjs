// The browser build played with a keyboard alone: Tab to a button and Enter to press it,
// letters typed for the choice tiles, from the main menu to a won level.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 180000;

// Tab until the focus is on `path`, then Enter.
async function pressByTab(page, path) {
  for (let i = 0; i < 40; i++) {
    if ((await d.dump(page)).focused === path) {
      await page.keyboard.press("Enter");
      return;
    }
    await page.keyboard.press("Tab");
    await page.waitForTimeout(50);
  }
  assert.fail(`Tab never reached ${path}`);
}

test("from the menu to a won level by keyboard", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url);
    await d.firstFrame(page);
    await page.keyboard.press("Space"); // a first key lets the browser play sound
    await d.inScene(page, "MainMenuScene");
    await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
    await page.waitForTimeout(1000); // the panel has opened
    await pressByTab(page, "Modes/Level1Easy");
    await d.inScene(page, "LevelSelectionScene");
    await d.until(page, (f) => d.drawn(f, "Level1").length > 0, "the level buttons");
    await page.waitForTimeout(500);
    await pressByTab(page, "Grid/Level1");
    await d.inScene(page, "A1");
    // Type every letter the tiles could show until the word is whole: a letter with no
    // tile does nothing, a wrong one only says "try again".
    await d.until(page, (f) => f.objects.some((o) => o.tag === "Clone" && o.drawn), "the tiles");
    for (let round = 0; round < 30; round++) {
      const frame = await d.dump(page);
      if (["Star1G", "Next"].every((n) => d.drawn(frame, n).length === 1)) break;
      const tiles = frame.objects.filter((o) => o.tag === "Clone" && o.drawn).map((o) => o.name);
      if (tiles.length === 0) await page.waitForTimeout(500); // between turns
      for (const letter of new Set(tiles)) {
        await page.keyboard.press(letter);
        await page.waitForTimeout(1200); // a clip says right or wrong; taps wait for it
      }
    }
    await d.until(page, (f) => d.drawn(f, "Next").length === 1, "the end panel");
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});
