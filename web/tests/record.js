// A session played in the page with ?record: through the menus into a run, steering with one
// finger while another holds fire. The recording, taken between two frames, and the page's state
// at that moment go to OUT_DIR (page-recording.txt, page-state.json) for the native replay
// (scripts/test-web) to be held against.
//
//   node record.js URL OUT_DIR
'use strict';
const t = require('./phone.js');

const [url, outDir] = process.argv.slice(2);
const problems = [];

async function main() {
  const browser = await t.launch();
  const context = await t.phoneContext(browser);
  const page = await context.newPage();
  t.watch(page, problems, 'record');
  await page.goto(url + '?record');
  await page.waitForFunction(
      () => document.getElementById('tap').textContent.includes('dokun'), null, {timeout: 60000});
  await page.tap('#start');
  await t.settled(page, 'the start menu', (s) => s.scene === 0 && s.buttons['Canvas/play']);
  await t.tapButton(page, 'Canvas/play');
  await t.settled(page, 'the main menu', (s) => s.scene === 1);
  await t.tapButton(page, 'Canvas/playgame');
  const st = await t.settled(
      page, 'the run', (s) => s.scene === 2 && s.buttons['Canvas/tabanca/sıkma']);
  const fingers = await t.Fingers.on(page);
  const fire = await t.buttonCentre(page, st, 'Canvas/tabanca/sıkma');
  const steerY = t.PHONE.height * 0.45;
  await fingers.press(0, 190, steerY);
  await fingers.press(1, fire.x, fire.y);
  for (let i = 1; i <= 6; ++i) {
    await fingers.move(0, 190 - i * 15, steerY);
    await page.waitForTimeout(60);
  }
  await fingers.lift(1);
  await fingers.lift(0);
  await page.waitForTimeout(300);
  const linkShown = await page.evaluate(
      () => getComputedStyle(document.getElementById('save-recording')).display !== 'none');
  if (!linkShown) throw new Error('the recording\'s download link is not shown');
  // Both in one evaluation, between two frames: the recording's last whole frame is the state's.
  const taken = await page.evaluate(
      () => ({recording: zrRecording(), state: Module.UTF8ToString(Module._zr_state())}));
  t.fs.writeFileSync(t.path.join(outDir, 'page-recording.txt'), taken.recording);
  t.fs.writeFileSync(t.path.join(outDir, 'page-state.json'), taken.state);
  const frames = (taken.recording.match(/^frame /gm) || []).length;
  console.log(`record: ${frames} frames recorded in the page, through the menus into the run`);
  await t.shot(page, outDir, 'record-run');
  await browser.close();
}

main()
    .then(() => {
      if (problems.length) t.fail(problems);
      console.log('record: passed');
    })
    .catch((e) => {
      console.error('record: FAILED: ' + e.message);
      t.fail(problems);
    });
