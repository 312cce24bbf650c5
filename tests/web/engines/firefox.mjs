// Debian's firefox-esr through puppeteer-core over WebDriver BiDi. Touches are BiDi input
// actions with pointerType "touch".
import puppeteer from "puppeteer-core";

export async function open({ profile, width, height }) {
  const browser = await puppeteer.launch({
    browser: "firefox", protocol: "webDriverBiDi",
    executablePath: process.env.ZORVA_FIREFOX || "/usr/bin/firefox-esr",
    headless: true, userDataDir: profile, defaultViewport: { width, height },
    dumpio: !!process.env.ZORVA_WEB_DUMPIO, // firefox's own output, to see why it failed
    extraPrefsFirefox: {
      // As on a tablet: the page gets touch events (desktop Firefox leaves them off).
      "dom.w3c_touch_events.enabled": 1,
      // As a browser a family uses: sound waits for the first tap.
      "media.autoplay.default": 1,
      "media.autoplay.blocking_policy": 0,
      // This machine has no sound device: Firefox's stand-in output lets audio contexts run
      // (without one they stay "suspended"), as chromium's fake output does.
      "media.cubeb.force_mock_context": true,
    },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width, height, hasTouch: true });
  return {
    evaluate: (expr) => page.evaluate((src) => (0, eval)(src), expr),
    goto: (url) => page.goto(url).then(() => {}),
    reload: () => page.reload().then(() => {}),
    url: async () => page.url(),
    touch: (x, y) => page.touchscreen.tap(x, y),
    click: (x, y) => page.mouse.click(x, y),
    press: (key) => page.keyboard.press(key === "Space" ? " " : key), // BiDi names it by its text
    screenshot: (path) => page.screenshot({ path }).then(() => {}),
    close: () => browser.close(),
  };
}
