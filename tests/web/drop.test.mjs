// A text file dropped on the page: ignored on the main menu, a new word list in the
// parents' corner (reached by the keyboard's way through the gate), a refused file's
// reason on the page.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const TEST_MS = 120000;
const HOLD_MS = 3300; // the gate's three seconds of focus on its button, and a little

const ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
  "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
  "eighteen", "nineteen"];
const TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
  "ninety"];
// "forty-seven" -> 47
function fromWords(words) {
  const [tens, ones] = words.split("-");
  if (ONES.includes(tens)) return ONES.indexOf(tens);
  return TENS.indexOf(tens) * 10 + (ones ? ONES.indexOf(ones) : 0);
}

// Drops a file with these bytes on the canvas, as a file manager would.
async function drop(page, name, text) {
  const before = await page.evaluate(() => window.zorva.drops);
  await page.evaluate(([name, text]) => {
    const data = new DataTransfer();
    data.items.add(new File([text], name, { type: "text/plain" }));
    document.getElementById("canvas").dispatchEvent(
      new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [name, text]);
  await page.waitForFunction((n) => window.zorva.drops > n, before);
  await page.waitForTimeout(300); // the game takes it in its next frame
}

const textOf = (frame, path) => (frame.objects.find((o) => o.path === path) || {}).text;

test("a file dropped in the parents' corner becomes a word list", { timeout: TEST_MS },
  async () => {
    const b = await d.launch();
    const { page } = b;
    try {
      await page.goto(d.url);
      await d.firstFrame(page);
      await page.keyboard.press("Space");
      await d.inScene(page, "MainMenuScene");
      await d.until(page, (f) => d.drawn(f, "Level1Easy").length > 0, "the mode buttons");
      await page.waitForTimeout(1000);
      await drop(page, "Menu.txt", "cat\n"); // a child's drop changes nothing

      for (let i = 0; i < 40 && (await d.dump(page)).focused !== "Parents"; i++) {
        await page.keyboard.press("Tab");
        await page.waitForTimeout(50);
      }
      assert.equal((await d.dump(page)).focused, "Parents");
      await page.waitForTimeout(HOLD_MS);
      await page.keyboard.press("Enter");
      const gate = await d.until(page, (f) => d.drawn(f, "Question").length > 0, "the gate");
      const asked = fromWords(textOf(gate, "Gate/Question").split(" ").pop());
      const answer = ["A1", "A2", "A3", "A4"].find(
        (a) => textOf(gate, `Gate/${a}/Label`) === String(asked));
      assert.ok(answer, `no answer ${asked} on the gate`);
      await d.tapObject(page, answer);
      await d.inScene(page, "ParentsScene");
      await d.tapObject(page, "Lists");
      const empty = await d.until(page, (f) => d.drawn(f, "Empty").length > 0, "no lists yet");
      assert.equal(d.drawn(empty, "Name").filter((o) => o.path === "ListsPage/Editor/Name")
        .length, 0);

      const synced = await page.evaluate(() => window.zorva.syncs);
      await drop(page, "Night Sky.txt", "sun\nmoon\n\nstar\n");
      const made = await d.until(page,
        (f) => textOf(f, "ListsPage/Editor/Name") === "Night Sky", "the dropped list");
      // The family's file changed: the save folder is copied back to IndexedDB.
      await page.waitForFunction((n) => window.zorva.syncs > n, synced);
      assert.equal(textOf(made, "ListsPage/Editor/Count"), "3 of 20 words");
      assert.deepEqual(d.drawn(made, "Word").map((o) => o.text).sort(), ["moon", "star", "sun"]);

      await drop(page, "bad.txt", "cat\nd0g\n");
      const refused = await d.until(page,
        (f) => (textOf(f, "ListsPage/Message") || "").startsWith("bad.txt: line 2"), "a reason");
      assert.match(textOf(refused, "ListsPage/Message"), /"d0g" has something other/);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
