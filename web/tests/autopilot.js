// Plays seeded autopilot runs in the page (?autopilot=SEED&seconds=T, headless inside the page)
// and checks them against the native build's rules: the autopilot survives the run on the
// shop's base values, and the page's dump has the native dump's shape (the same keys). Each
// page's dump is left in OUT_DIR.
//
//   node autopilot.js URL OUT_DIR SECONDS NATIVE_DUMP SEED...
'use strict';
const t = require('./phone.js');

const [url, outDir, seconds, nativeDump, ...seeds] = process.argv.slice(2);

// Every key path of `v`; an array's elements share one shape, read from its first.
function shape(v, at = '', out = new Set()) {
  if (Array.isArray(v)) {
    out.add(at + '[]');
    if (v.length) shape(v[0], at + '[]', out);
  } else if (v && typeof v === 'object') {
    for (const k of Object.keys(v)) {
      out.add(at + '/' + k);
      shape(v[k], at + '/' + k, out);
    }
  }
  return out;
}

// The keys that vary with what happened in the run (its labels, buttons, tags and store keys
// name what the run has made), apart from the sections themselves.
const VARYING = ['/labels/', '/buttons/', '/tags/', '/store/', '/game/sounds/'];
const fixed = (paths) => [...paths].filter((p) => !VARYING.some((v) => p.startsWith(v))).sort();

async function main() {
  const problems = [];
  const native = JSON.parse(t.fs.readFileSync(nativeDump, 'utf8'));
  const nativeShape = fixed(shape(native));
  const browser = await t.launch();
  const context = await t.phoneContext(browser);
  for (const seed of seeds) {
    const page = await context.newPage();
    t.watch(page, problems, `seed ${seed}`);
    await page.goto(`${url}?autopilot=${seed}&seconds=${seconds}`);
    await page.waitForFunction(() => window.autopilotRun, null, {timeout: 240000, polling: 500});
    const run = await page.evaluate(() => window.autopilotRun);
    t.fs.writeFileSync(t.path.join(outDir, `autopilot-${seed}.json`), run.dump);
    t.fs.writeFileSync(t.path.join(outDir, `autopilot-${seed}-frame-times.txt`), run.frameTimes);
    const dump = JSON.parse(run.dump);
    const alive = dump.game.player['öldümü'] === false;
    const pageShape = fixed(shape(dump));
    const missing = nativeShape.filter((k) => !pageShape.includes(k));
    const extra = pageShape.filter((k) => !nativeShape.includes(k));
    console.log(
        `autopilot: seed ${seed}: exit ${run.code}, ${alive ? 'alive' : 'DEAD'} after ` +
        `${dump.time} s (${dump.frames} frames), score ${dump.labels['süretext']}, ` +
        `${pageShape.length} keys as native's: ${!missing.length && !extra.length}`);
    if (run.code !== 0) problems.push(`seed ${seed}: the run exited with ${run.code}`);
    if (!alive) problems.push(`seed ${seed}: the autopilot died in the page`);
    if (missing.length) problems.push(`seed ${seed}: the page's dump lacks ${missing.join(', ')}`);
    if (extra.length) problems.push(`seed ${seed}: the page's dump has more: ${extra.join(', ')}`);
    await page.close();
  }
  await browser.close();
  t.writeConsole(outDir, 'autopilot-console.txt');
  if (problems.length) t.fail(problems);
  console.log('autopilot: passed');
}

main().catch((e) => {
  console.error('autopilot: FAILED: ' + e.message);
  process.exit(1);
});
