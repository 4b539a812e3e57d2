// One game per site over plain http from another machine, where the browser has no Web Locks
// (they exist only on a secure page): the tabs ask each other over a BroadcastChannel. With the
// locks taken away from the page, a second tab must be refused, start nothing and write
// nothing, and take the game over once the first tab is closed.
//
//   node one-game.js URL OUT_DIR
'use strict';
const t = require('./phone.js');

const [url, outDir] = process.argv.slice(2);
const problems = [];

async function open(context, name, wanted) {
  const p = await context.newPage();
  t.watch(p, problems, name);
  await p.goto(url);
  await p.waitForFunction(
      (w) => document.getElementById('tap').textContent.includes(w), wanted, {timeout: 60000});
  return p;
}

async function main() {
  const browser = await t.launch();
  const context = await t.phoneContext(browser);
  await context.addInitScript(() => {
    delete Navigator.prototype.locks;
  });
  const first = await open(context, 'tab 1', 'dokun');
  const hasLocks = await first.evaluate(() => 'locks' in navigator);
  if (hasLocks) throw new Error('the page still has Web Locks');
  await first.tap('#start');
  await t.settled(first, 'the start menu', (s) => s.scene === 0);
  const second = await open(context, 'tab 2', 'başka');
  await second.tap('#start');
  await second.waitForTimeout(1500);  // more than one look again
  const refused =
      await second.evaluate(() => ({
                              shown: document.getElementById('start').style.display !== 'none',
                              asked: ProgressStore.figures.asked
                            }));
  if (!refused.shown || refused.asked !== 0)
    throw new Error(`the second tab started or wrote: ${JSON.stringify(refused)}`);
  await t.shot(second, outDir, 'one-game-refused-without-locks');
  console.log('one-game: without Web Locks, a second tab is refused and writes nothing');
  await first.close({runBeforeUnload: false});
  await second.waitForFunction(
      () => document.getElementById('tap').textContent === 'Başlamak için dokun', null,
      {timeout: 10000});
  await second.tap('#start');
  await t.settled(second, 'the start menu in the second tab', (s) => s.scene === 0);
  console.log('one-game: once the first tab closed, the second took the game over');
  await browser.close();
}

main()
    .then(() => {
      if (problems.length) t.fail(problems);
      console.log('one-game: passed');
    })
    .catch((e) => {
      console.error('one-game: FAILED: ' + e.message);
      t.fail(problems);
    });
