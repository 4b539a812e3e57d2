// Opens the web build in headless Chromium as a phone would (touch, a device pixel ratio of 2),
// taps through the start screen, then taps where it is told, and writes a screenshot after each
// step. Any console error or page error fails the look.
//
//   node look.js URL OUT_DIR WIDTHxHEIGHT [X,Y[,MS]]...
// X and Y are fractions of the page; MS is how long to wait after the tap (default 2000).
'use strict';
const path = require('path');
const {chromium} = require('playwright-core');

async function main() {
  const [url, outDir, size, ...taps] = process.argv.slice(2);
  const [width, height] = size.split('x').map(Number);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || 'chromium',
    // WebGL 2 without a GPU, through SwiftShader; nothing reaches the network.
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-dev-shm-usage'
    ],
  });
  const page = await browser.newPage(
      {viewport: {width, height}, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(String(e)));
  const shot = async (name) => {
    const file = path.join(outDir, name + '.png');
    await page.screenshot({path: file});
    console.log('look-web: ' + file);
  };
  await page.goto(url);
  await page.waitForFunction(() => Module.calledRun, null, {timeout: 120000});
  await shot('0-tap-to-start');
  await page.tap('#start');
  await page.waitForTimeout(3000);
  await shot('1-started');
  let n = 1;
  for (const tap of taps) {
    const [x, y, ms] = tap.split(',').map(Number);
    await page.touchscreen.tap(x * width, y * height);
    await page.waitForTimeout(ms || 2000);
    await shot(++n + '-after-tap');
  }
  const [w, h, scrolled] = await page.evaluate(
      () => [canvas.width, canvas.height, document.scrollingElement.scrollHeight > innerHeight]);
  console.log(`look-web: canvas ${w}x${h}` + (scrolled ? ', the page scrolls' : ''));
  await browser.close();
  for (const p of problems) console.error('look-web: ' + p);
  if (problems.length || scrolled) process.exit(1);
}

main().catch((e) => {
  console.error('look-web: ' + e);
  process.exit(1);
});
