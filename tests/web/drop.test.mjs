// A text file dropped on the page: ignored on the main menu, a new word list in the
// parents' corner (reached by the keyboard's way through the gate), a refused file's
// reason on the page.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 120000;
const { textOf } = d;

test("a file dropped in the parents' corner becomes a word list", { timeout: TEST_MS },
  async () => {
    const b = await d.launch();
    const { page } = b;
    try {
      await page.goto(b.url);
      await d.firstFrame(page);
      await page.keyboard.press("Space");
      await d.inScene(page, "MainMenuScene");
      await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
      await page.waitForTimeout(1000);
      await d.drop(page, "Menu.txt", "cat\n"); // a child's drop changes nothing
      await d.listsPage(page);
      const empty = await d.until(page, (f) => d.drawn(f, "Empty").length > 0, "no lists yet");
      assert.equal(d.drawn(empty, "Name").filter((o) => o.path === "ListsPage/Editor/Name")
        .length, 0);

      const synced = await page.evaluate(() => window.zorva.syncs);
      await d.drop(page, "Night Sky.txt", "sun\nmoon\n\nstar\n");
      const made = await d.until(page,
        (f) => textOf(f, "ListsPage/Editor/Name") === "Night Sky", "the dropped list");
      // The family's file changed: the save folder is copied back to IndexedDB.
      await page.waitForFunction((n) => window.zorva.syncs > n, synced);
      assert.equal(textOf(made, "ListsPage/Editor/Count"), "3 of 20 words");
      assert.deepEqual(d.drawn(made, "Word").map((o) => o.text).sort(), ["moon", "star", "sun"]);

      await d.drop(page, "bad.txt", "cat\nd0g\n");
      const refused = await d.until(page,
        (f) => (textOf(f, "ListsPage/Message") || "").startsWith("bad.txt: line 2"), "a reason");
      assert.match(textOf(refused, "ListsPage/Message"), /"d0g" has something other/);
      assert.deepEqual(await b.errors(), []);
    } finally {
      await b.close();
    }
  });
