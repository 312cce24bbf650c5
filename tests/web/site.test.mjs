// What the build puts beside the game for installing it: the manifest and the service
// worker's list, checked against the files of the build as served.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as d from "./driver.mjs";

const get = async (name) => {
  const response = await fetch(new URL(name, d.url));
  assert.equal(response.status, 200, name);
  return response;
};

test("the manifest installs a landscape full-screen game with its icons", async () => {
  const manifest = await (await get("manifest.webmanifest")).json();
  assert.equal(manifest.name, "Zorva");
  assert.equal(manifest.display, "fullscreen");
  assert.equal(manifest.orientation, "landscape");
  const sizes = manifest.icons.map((i) => i.sizes);
  for (const size of ["192x192", "512x512"]) assert.ok(sizes.includes(size), size);
  for (const icon of manifest.icons) {
    const response = await get(icon.src);
    assert.equal(response.headers.get("content-type"), "image/png", icon.src);
  }
});

test("the service worker keeps every file of this build under the build's name", async () => {
  const worker = await (await get("sw.js")).text();
  const version = (await (await get("VERSION")).text()).trim();
  assert.ok(worker.includes(`"zorva-${version}"`), "the cache is named by the build");
  const listed = [...worker.matchAll(/^ {2}"([^"]+)",$/gm)].map((m) => m[1]);
  for (const name of ["./", "index.html", "zorva.js", "zorva.wasm", "core.data", "more.data",
    "core.js", "more.js", "manifest.webmanifest", "icon-192.png"])
    assert.ok(listed.includes(name), `${name} is kept offline`);
  const wasm = await get("zorva.wasm");
  assert.equal(wasm.headers.get("content-type"), "application/wasm");
  for (const name of listed) await get(name);
});
