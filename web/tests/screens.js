// Takes every screen of the game in the page at a phone's sizes, upright and sideways, as a
// player reaches them by touch: the tap screen, the start menu, the shop, a run, its pause
// screen, the death screen, the stand-in ad and a second tab's refusal. Screenshots go to
// OUT_DIR as SIZE-NN-screen.png; any console error or WebGL error fails it.
//
//   node screens.js URL OUT_DIR WIDTHxHEIGHT...
'use strict';
const t = require('./phone.js');

const [url, outDir, ...sizes] = process.argv.slice(2);
const problems = [];

async function screens(browser, size) {
  const [width, height] = size.split('x').map(Number);
  const context = await t.phoneContext(browser, {width, height, deviceScaleFactor: 3});
  const page = await context.newPage();
  t.watch(page, problems, size);
  let n = 0;
  const shot = (name) => t.shot(page, outDir, `${size}-${String(++n).padStart(2, '0')}-${name}`);
  await page.goto(url);
  await page.waitForFunction(
      () => document.getElementById('tap').textContent.includes('dokun'), null, {timeout: 60000});
  await shot('tap-to-start');
  await page.tap('#start');
  await t.settled(page, 'the start menu', (s) => s.scene === 0 && s.buttons['Canvas/play']);
  await shot('start-menu');
  await t.tapButton(page, 'Canvas/play');
  await t.settled(page, 'the main menu', (s) => s.scene === 1);
  await shot('shop');
  await t.tapButton(page, 'Canvas/playgame');
  await t.until(page, 'the run', (s) => s.scene === 2);
  await page.waitForTimeout(1500);
  await shot('run');
  await t.tapButton(page, 'Canvas/duraklat');
  await t.until(page, 'the pause', (s) => s.front_end.paused === true);
  await page.waitForTimeout(300);
  await shot('paused');
  // The run's pause screen resumes through its button and a 3-2-1.
  await t.tapButton(page, 'duraklatmaekrani/duraklatmadugmeleri/devam');
  await t.until(page, 'the resume', (s) => s.front_end.paused === false, 6000);
  const fingers = await t.Fingers.on(page);
  await fingers.press(0, width * 0.3, height * 0.45);
  for (let i = 1; i <= 10; ++i)
    await fingers.move(0, width * 0.3 - i * width * 0.025, height * 0.45);
  await t.until(page, 'the death', (s) => s.game.player['öldümü'] === true, 60000);
  await fingers.lift(0);
  await page.waitForTimeout(800);
  await shot('death');
  await t.until(page, 'the revive loaded', (s) => s.game.ads.manager.button_interactable);
  await t.tapButton(page, 'Canvas/ölümekrani/UserChoseToWatchAd');
  await page.waitForTimeout(1000);
  await shot('stand-in-ad');
  const second = await context.newPage();
  t.watch(second, problems, size + ' tab 2');
  await second.goto(url);
  await second.waitForFunction(
      () => document.getElementById('tap').textContent.includes('başka'), null, {timeout: 30000});
  await t.shot(second, outDir, `${size}-${String(++n).padStart(2, '0')}-second-tab`);
  const scrolls = await page.evaluate(
      () => document.scrollingElement.scrollHeight > innerHeight ||
          document.scrollingElement.scrollWidth > innerWidth);
  if (scrolls) problems.push(`${size}: the page scrolls`);
  console.log(`screens: ${size}: ${n} screens`);
  await context.close();
}

async function main() {
  const browser = await t.launch();
  for (const size of sizes) await screens(browser, size);
  await browser.close();
  t.writeConsole(outDir, 'screens-console.txt');
  if (problems.length) t.fail(problems);
}

main().catch((e) => {
  console.error('screens: FAILED: ' + e.message);
  t.fail(problems);
});
