// Measures the page in headless Chromium as a phone, for docs/performance.md: how soon the start
// menu shows, the frames per second of a run on the screen (at pixel ratios 3 and 1), and the
// simulation step of a seeded autopilot run (plain, and with the CPU throttled 4x as on a
// mid-range phone).
//
//   node measure.js URL OUT_DIR SEED SECONDS
// Prints one line a figure; the frame times go to OUT_DIR.
'use strict';
const t = require('./phone.js');

const [url, outDir, seed, seconds] = process.argv.slice(2);
const problems = [];

function stepFigures(text, skipSeconds) {
  const rows = text.split('\n')
                   .filter((l) => l && !l.startsWith('#'))
                   .map((l) => l.split(/\s+/).map(Number));
  const steps = rows.filter((r) => r[1] > skipSeconds).map((r) => r[2]).sort((a, b) => a - b);
  const at = (q) => steps[Math.min(steps.length - 1, Math.floor(q * steps.length))];
  return {frames: steps.length, median: at(0.5), p99: at(0.99), worst: steps[steps.length - 1]};
}

async function autopilot(context, throttle) {
  const page = await context.newPage();
  t.watch(page, problems, `autopilot x${throttle}`);
  if (throttle > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  }
  await page.goto(`${url}?autopilot=${seed}&seconds=${seconds}`);
  await page.waitForFunction(() => window.autopilotRun, null, {timeout: 600000, polling: 500});
  const run = await page.evaluate(() => window.autopilotRun);
  t.fs.writeFileSync(t.path.join(outDir, `measure-frame-times-x${throttle}.txt`), run.frameTimes);
  const all = stepFigures(run.frameTimes, 0);
  const after = stepFigures(run.frameTimes, 1.0);
  console.log(
      `measure: simulation step x${throttle}: median ${all.median} us, p99 ${after.p99} us, ` +
      `worst after the first second ${after.worst} us (${all.frames} frames)`);
  await page.close();
}

async function startMenu(browser, dpr) {
  const context = await t.phoneContext(browser, {...t.PHONE, deviceScaleFactor: dpr});
  const page = await context.newPage();
  t.watch(page, problems, 'start');
  const opened = Date.now();
  await page.goto(url);
  await page.waitForFunction(
      () => document.getElementById('tap').textContent.includes('dokun'), null,
      {timeout: 60000, polling: 10});
  const ready = Date.now() - opened;
  const tapped = Date.now();
  await page.tap('#start');
  await page.waitForFunction(() => {
    const s = Module._zr_state && JSON.parse(Module.UTF8ToString(Module._zr_state()));
    return s && s.scene === 0 && s.frames > 1;
  }, null, {timeout: 60000, polling: 10});
  const menu = Date.now() - tapped;
  console.log(
      `measure: DPR ${dpr}: opening to the tap screen ready ${ready} ms; tap to the start ` +
      `menu drawn ${menu} ms`);
  // Frames per second in a run, at the phone's size.
  await t.settled(page, 'the start menu', (s) => s.scene === 0);
  await t.tapButton(page, 'Canvas/play');
  await t.settled(page, 'the main menu', (s) => s.scene === 1);
  await t.tapButton(page, 'Canvas/playgame');
  await t.until(page, 'the run', (s) => s.scene === 2);
  await page.waitForTimeout(1500);
  const fps = await page.evaluate(
      () => new Promise((resolve) => {
        const first = JSON.parse(Module.UTF8ToString(Module._zr_state())).frames;
        const began = performance.now();
        setTimeout(() => {
          const frames = JSON.parse(Module.UTF8ToString(Module._zr_state())).frames - first;
          resolve({
            fps: frames / ((performance.now() - began) / 1000),
            buffer: [canvas.width, canvas.height]
          });
        }, 5000);
      }));
  console.log(
      `measure: a run at 390x844 CSS px, DPR ${dpr} (drawing buffer ${fps.buffer.join('x')}): ` +
      `${fps.fps.toFixed(1)} frames per second under SwiftShader`);
  await context.close();
}

async function main() {
  const browser = await t.launch();
  await startMenu(browser, 3);
  await startMenu(browser, 1);
  const context = await t.phoneContext(browser);
  await autopilot(context, 1);
  await autopilot(context, 4);
  await browser.close();
  if (problems.length) t.fail(problems);
}

main().catch((e) => {
  console.error('measure: FAILED: ' + e.message);
  process.exit(1);
});
