// Debian's chromium through playwright-core. Touches are the DevTools protocol's touch
// events (playwright has no W3C actions), so the page sees touchstart and touchend.
import { chromium } from "playwright-core";

// options go to playwright's context (the benchmark blocks service workers with them),
// but for extraArgs: more switches for chromium (a fake microphone).
export async function open({ profile, width, height, options: { extraArgs = [], ...options } = {} }) {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  args.push(...extraArgs);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.ZORVA_CHROMIUM || "/usr/bin/chromium",
    headless: true, args, viewport: { width, height }, hasTouch: true, isMobile: false,
    ...options,
  });
  const page = context.pages()[0] || (await context.newPage());
  return {
    playwright: page, // for what only chromium measures (the benchmark's DevTools figures)
    evaluate: (expr) => page.evaluate((src) => (0, eval)(src), expr),
    goto: (url) => page.goto(url).then(() => {}),
    reload: () => page.reload().then(() => {}),
    url: async () => page.url(),
    async touch(x, y) {
      const cdp = await context.newCDPSession(page);
      await cdp.send("Input.dispatchTouchEvent",
        { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
      await page.waitForTimeout(40);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await cdp.detach();
    },
    click: (x, y) => page.mouse.click(x, y),
    press: (key) => page.keyboard.press(key),
    screenshot: (path) => page.screenshot({ path }).then(() => {}),
    close: () => context.close(),
  };
}
