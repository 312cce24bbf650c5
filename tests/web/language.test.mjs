// The browser build in another language: ?lang=es plays every child in Spanish, its
// letters on the tiles and its texts on the menu; a language the game has not plays English.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 180000; // a stuck browser fails the test instead of the whole run

test("?lang=es plays level 1 in Spanish letters", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url + "?lang=es");
    await d.firstFrame(page);
    await d.pressPlay(page);
    const menu = await d.inScene(page, "MainMenuScene");
    assert.ok(menu.objects.some((o) => o.text === "Fácil"), "the menu says Fácil");
    await d.openLevelOne(page);
    const level = await d.until(page, (f) => f.objects.some((o) => o.tag === "Clone" && o.drawn),
      "the letters");
    // The word of Spanish's first level, letter by letter.
    const word = level.objects.filter((o) => /^Word\/[^/]+$/.test(o.path) && o.path !== "Word/Picture")
      .sort((x, y) => (x.rect ? x.rect[0] : 0) - (y.rect ? y.rect[0] : 0)).map((o) => o.name);
    assert.ok(word.join("").length >= 3, `a word: ${word}`);
    await d.shot(page, "level-es");
    await d.winLevel(page);
    assert.deepEqual(await b.errors(), []);
  } finally {
    await b.close();
  }
});

test("?lang= of a language the game has not plays English", { timeout: TEST_MS }, async () => {
  const b = await d.launch();
  const { page } = b;
  try {
    await page.goto(b.url + "?lang=zz");
    await d.firstFrame(page);
    await d.pressPlay(page);
    const menu = await d.inScene(page, "MainMenuScene");
    assert.ok(menu.objects.some((o) => o.text === "Easy"), "the menu says Easy");
    const log = await page.evaluate(() => window.zorva.log.join("\n"));
    assert.match(log, /no language "zz" can be played .* English is played/);
  } finally {
    await b.close();
  }
});
