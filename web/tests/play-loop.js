// Plays the game's loop in the page by touch, as a player on a phone would, and checks what the
// player must get: tap to start (and the sound), the start menu, a level bought in the shop, a
// run steered with one finger while another holds fire (the magazine goes down), a death, the
// stand-in ad and the revive, the pause when the page is hidden, a second tab refused, and the
// purchase, the brain juice and the high score kept over a reload in the middle of a run and
// over a tab closed 50 ms after a purchase.
// Screenshots of the moments that matter go to OUT_DIR.
//
//   node play-loop.js URL OUT_DIR SEEDED_STORE
// SEEDED_STORE is a progress.db with the shop's base values and brain juice to spend.
'use strict';
const t = require('./phone.js');

const [url, outDir, seededStore] = process.argv.slice(2);
const problems = [];
let page;

function step(text) { console.log('play-loop: ' + text); }

function expect(ok, what) {
  if (!ok) throw new Error(what);
}

const kept = (p) => p.evaluate(() => ProgressStore.figures);

// Every change asked to be kept has reached IndexedDB.
async function allKept(p) {
  await p.waitForFunction(
      () => ProgressStore.figures.kept === ProgressStore.figures.asked &&
          ProgressStore.figures.asked > 0,
      null, {timeout: 10000});
}

// Opens the page and taps through its start screen into the start menu; returns the page.
async function openGame(context, name) {
  const p = await context.newPage();
  t.watch(p, problems, name);
  await p.goto(url);
  await p.waitForFunction(
      () => document.getElementById('tap').textContent.includes('dokun'), null, {timeout: 60000});
  return p;
}

async function tapToStart(p) {
  await p.tap('#start');
  await t.settled(p, 'the start menu', (s) => s.scene === 0 && s.buttons['Canvas/play']);
}

async function toMainMenu(p) {
  await t.tapButton(p, 'Canvas/play');
  return t.settled(p, 'the main menu', (s) => s.scene === 1);
}

// Puts the seeded store where the page keeps its progress, as a returning player's.
async function seed(context) {
  const p = await context.newPage();
  t.watch(p, problems, 'seed');
  await p.goto(url);
  await p.waitForFunction(() => document.getElementById('tap').textContent.includes('dokun'));
  const bytes = [...t.fs.readFileSync(seededStore)];
  await p.evaluate(
      (data) => new Promise((resolve, reject) => {
        const req = indexedDB.open('zombierun', 1);
        req.onsuccess = () => {
          const tr = req.result.transaction('files', 'readwrite');
          tr.objectStore('files').clear();
          tr.objectStore('files').put(new Uint8Array(data), 'progress.db');
          tr.oncomplete = () => resolve();
          tr.onerror = () => reject(tr.error);
        };
        req.onerror = () => reject(req.error);
      }),
      bytes);
  await p.close();
}

const keyOf = (st) => ({
  magazine: t.storeValue(st, 'magazine'),
  juice: t.storeValue(st, 'totalbeyinSivisi'),
  highscore: t.storeValue(st, 'highscore'),
});

async function main() {
  const browser = await t.launch();
  const context = await t.phoneContext(browser);
  await seed(context);

  // --- the start screen and the start menu ---
  page = await openGame(context, 'tab 1');
  await t.shot(page, outDir, '01-tap-to-start');
  await tapToStart(page);
  await t.shot(page, outDir, '02-start-menu');
  const sound = () => page.evaluate(
      () => Module.zrSound && {state: Module.zrSound.ctx.state, buffers: Module.zrSound.buffers});
  const heard = await sound();
  await page.waitForTimeout(500);
  const heardLater = await sound();
  expect(
      heard && heard.state === 'running' && heardLater.buffers > heard.buffers,
      `no sound after the tap: ${JSON.stringify(heard)}, then ${JSON.stringify(heardLater)}`);
  step(`tap to start: the start menu shows, and the sound plays (${
      heardLater.buffers} buffers queued)`);

  // --- the shop ---
  let st = await toMainMenu(page);
  const before = keyOf(st);
  expect(
      before.magazine === 8 && before.juice > 0,
      `the seeded store is not there: ${JSON.stringify(before)}`);
  await t.tapButton(page, 'Canvas/tabancapanel/tabancamagazinelvl1');
  st = await t.until(page, 'the magazine level bought', (s) => t.storeValue(s, 'magazine') === 10);
  const bought = keyOf(st);
  expect(bought.juice < before.juice, 'the purchase cost no brain juice');
  await t.shot(page, outDir, '03-shop-bought');
  step(`bought the handgun's magazine level 1: magazine 8 -> 10, brain juice ${before.juice} -> ${
      bought.juice}`);

  // --- a run: steer with one finger while another holds fire ---
  await t.tapButton(page, 'Canvas/playgame');
  st = await t.settled(page, 'the run', (s) => s.scene === 2 && s.buttons['Canvas/tabanca/sıkma']);
  st = await t.state(page);
  const full = Number(st.labels['Canvas/hgammo/mermi']);
  expect(full === 10, `the run's magazine is ${full}, not the 10 bought`);
  const x0 = st.game.player.position[0];
  await t.shot(page, outDir, '04-run');
  const fingers = await t.Fingers.on(page);
  const fire = await t.buttonCentre(page, st, 'Canvas/tabanca/sıkma');
  const steerY = t.PHONE.height * 0.45;
  // Far enough to take the runner to the road's edge, beside the first wall's door.
  await fingers.press(0, 190, steerY);
  await fingers.move(0, 170, steerY);
  await fingers.press(1, fire.x, fire.y);  // the second finger holds fire
  for (let i = 1; i <= 8; ++i) {
    await fingers.move(0, 170 - i * 20, steerY);
    await page.waitForTimeout(40);
  }
  st = await t.state(page);
  await t.shot(page, outDir, '05-steer-and-fire');
  const shotAt = Number(st.labels['Canvas/hgammo/mermi']);
  const x1 = st.game.player.position[0];
  await fingers.lift(1);
  expect(shotAt < full, `the magazine stayed at ${shotAt} while the second finger held fire`);
  expect(Math.abs(x1 - x0) > 0.5, `the drag did not steer: x ${x0} -> ${x1}`);
  step(`steered (x ${x0.toFixed(2)} -> ${x1.toFixed(2)}) while holding fire: magazine ${full} -> ${
      shotAt}`);

  // --- a death: at the road's edge, into a wall beside its door ---
  // A second swipe makes sure of the edge; a page too slow to reach it before the first wall
  // meets the second, about 50 s in.
  await fingers.lift(0);
  await fingers.press(0, 330, steerY);
  for (let i = 1; i <= 10; ++i) await fingers.move(0, 330 - i * 30, steerY);
  st = await t.until(page, 'the death', (s) => s.game.player['öldümü'] === true, 90000);
  await fingers.lift(0);
  await page.waitForTimeout(600);
  st = await t.state(page);
  await t.shot(page, outDir, '06-dead');
  const died = keyOf(st);
  expect(died.highscore > 0, 'no high score was kept at the death');
  step(`died at x ${st.game.player.position[0].toFixed(2)}: high score ${died.highscore}`);

  // --- the stand-in ad and the revive ---
  await t.until(page, 'the revive loaded', (s) => s.game.ads.manager.button_interactable);
  await t.tapButton(page, 'Canvas/ölümekrani/UserChoseToWatchAd');
  await page.waitForTimeout(1500);
  await t.shot(page, outDir, '07-stand-in-ad');
  st = await t.until(
      page, 'the revive', (s) => s.game.ads.manager.revived && s.game.player['öldümü'] === false,
      15000);
  await page.waitForTimeout(500);
  await t.shot(page, outDir, '08-revived');
  step('watched the stand-in ad: alive again');

  // --- hidden while keeping the focus: paused, and resumed by the pause screen ---
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(100);
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  st = await t.until(page, 'the pause', (s) => s.front_end.paused === true, 3000);
  const pausedAt = st.time;
  await page.waitForTimeout(500);
  st = await t.state(page);
  expect(JSON.stringify(st.time) === JSON.stringify(pausedAt), 'game time ran on while paused');
  await t.shot(page, outDir, '09-paused-when-hidden');
  const pausedSound = await sound();
  expect(
      pausedSound.state === 'suspended',
      `the sound plays on under the pause: ${pausedSound.state}`);
  // The run's pause screen resumes through its button and a 3-2-1.
  await t.tapButton(page, 'duraklatmaekrani/duraklatmadugmeleri/devam');
  await t.until(page, 'the resume', (s) => s.front_end.paused === false, 6000);
  expect((await sound()).state === 'running', 'the sound did not come back with the resume');
  step('hidden with the focus kept: paused, its sound too; the pause screen\'s resume resumed both');

  // --- a second tab is refused and writes nothing ---
  await allKept(page);
  const second = await context.newPage();
  t.watch(second, problems, 'tab 2');
  await second.goto(url);
  await second.waitForFunction(
      () => document.getElementById('tap').textContent.includes('başka'), null, {timeout: 30000});
  await second.tap('#start');
  await second.waitForTimeout(500);
  await t.shot(second, outDir, '10-second-tab-refused');
  const secondState =
      await second.evaluate(() => ({
                              started: Module.calledMain === true ||
                                  document.getElementById('start').style.display === 'none',
                              asked: ProgressStore.figures.asked,
                            }));
  expect(
      !secondState.started && secondState.asked === 0,
      `the second tab started or wrote: ${JSON.stringify(secondState)}`);
  step('a second tab is told a game is already running, starts nothing and writes nothing');
  await second.close();

  // --- a reload in the middle of the run ---
  await allKept(page);
  const kept1 = keyOf(await t.state(page));
  const took = await kept(page);
  step(
      `the page's ${took.kept} copies into IndexedDB took ${took.fastestMs.toFixed(1)} to ` +
      `${took.slowestMs.toFixed(1)} ms each`);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('tap').textContent.includes('dokun'));
  await tapToStart(page);
  st = await toMainMenu(page);
  const reloaded = keyOf(st);
  expect(
      JSON.stringify(reloaded) === JSON.stringify(kept1),
      `after a reload ${JSON.stringify(reloaded)}, before it ${JSON.stringify(kept1)}`);
  expect(
      reloaded.magazine === 10 && reloaded.highscore >= died.highscore, 'the reload lost progress');
  await t.shot(page, outDir, '11-reloaded');
  step(`reloaded in the middle of a run: purchase, brain juice and high score kept ${
      JSON.stringify(reloaded)}`);

  // --- a tab closed 50 ms after a purchase, with another tab waiting to take over ---
  const third = await context.newPage();
  t.watch(third, problems, 'tab 3');
  await third.goto(url);
  await third.waitForFunction(
      () => document.getElementById('tap').textContent.includes('başka'), null, {timeout: 30000});
  // Back to the first tab; if the other one hid it, its game paused, and a tap resumes it.
  await page.bringToFront();
  await page.waitForTimeout(300);
  if ((await t.state(page)).front_end.paused) {
    await page.touchscreen.tap(t.PHONE.width / 2, t.PHONE.height / 2);
    await t.until(page, 'the resume', (s) => s.front_end.paused === false, 3000);
  }
  await page.waitForTimeout(400);
  const asked = (await kept(page)).asked;
  await t.tapButton(page, 'Canvas/tabancapanel/tabancamagazinelvl2');
  // The purchase is committed, and its copy asked for, in one frame: 50 ms after that frame the
  // tab goes.
  await page.waitForFunction((n) => ProgressStore.figures.asked > n, asked, {polling: 1});
  const closedAt = Date.now();
  await page.waitForTimeout(50);
  const figures = await kept(page);
  await page.close({runBeforeUnload: false});
  const closedAt2 = Date.now();
  // The refused tab takes the game over once the first is gone.
  await third.waitForFunction(
      () => document.getElementById('tap').textContent === 'Başlamak için dokun', null,
      {timeout: 30000});
  step(`the first tab closed ${
      closedAt2 - closedAt} ms after the purchase; the waiting tab takes over`);
  await tapToStart(third);
  st = await toMainMenu(third);
  const after = keyOf(st);
  expect(
      after.magazine === 12,
      `the purchase made 50 ms before the tab closed was lost: ${JSON.stringify(after)}`);
  expect(
      after.juice < reloaded.juice && after.highscore === reloaded.highscore,
      `brain juice or high score wrong after the close: ${JSON.stringify(after)}`);
  await t.shot(third, outDir, '12-after-close');
  step(
      `closed 50 ms after buying level 2 (${figures.kept} of ${figures.asked} copies reported ` +
      `kept by then): kept ${JSON.stringify(after)}`);

  const glError = await t.webglError(third);
  expect(glError === 0, `WebGL reports error ${glError}`);
  await browser.close();
}

main()
    .then(() => {
      t.writeConsole(outDir, 'play-loop-console.txt');
      if (problems.length) t.fail(problems);
      console.log('play-loop: passed');
    })
    .catch(async (e) => {
      console.error('play-loop: FAILED: ' + e.message);
      t.writeConsole(outDir, 'play-loop-console.txt');
      if (page && !page.isClosed()) await t.shot(page, outDir, 'failed').catch(() => {});
      t.fail(problems);
    });
