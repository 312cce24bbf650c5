// The other tests end by asserting that the page threw nothing; that means something only if
// what a page throws reaches them in this engine, from a page before a reload too.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

test("what the page throws and leaves unhandled is told, over a reload", { timeout: 60000 },
  async () => {
    const b = await d.launch();
    const { page } = b;
    try {
      await page.goto(b.url);
      await d.firstFrame(page);
      assert.deepEqual(await b.errors(), []);
      await page.evaluate(() => {
        setTimeout(() => { throw new Error("thrown late"); });
        Promise.reject(new Error("never caught"));
      });
      await page.waitForFunction(() => window.zorvaTestErrors.length === 2);
      await page.reload();
      await d.firstFrame(page);
      const told = await b.errors();
      assert.equal(told.length, 2, told.join("; "));
      assert.match(told.find((e) => /thrown late/.test(e)) || "", /thrown late/);
      assert.match(told.find((e) => /never caught/.test(e)) || "",
        /^unhandled rejection: never caught/);
    } finally {
      await b.close();
    }
  });
