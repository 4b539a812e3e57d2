// Shared by the page's browser checks: Debian's Chromium, headless, driven by playwright-core,
// as a phone (touch, 390x844 CSS px at a pixel ratio of 3) with WebGL 2 in software. Every
// console error, page error and WebGL complaint is collected; a check fails on any of them.
'use strict';
const fs = require('fs');
const path = require('path');
const {chromium} = require('playwright-core');

const PHONE = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3
};

// Chromium's words for WebGL's own errors and warnings, in the console.
const WEBGL_COMPLAINT = /WebGL|GL_INVALID|GL ERROR|GPU stall/i;

async function launch(extraArgs = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || 'chromium',
    // WebGL 2 without a GPU, through SwiftShader; nothing reaches the network; shared memory in
    // /tmp rather than /dev/shm, which a CI container keeps small; sound only after a gesture,
    // as on a phone.
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-dev-shm-usage', '--autoplay-policy=user-gesture-required',
      ...extraArgs
    ],
  });
}

async function phoneContext(browser, size = PHONE) {
  return browser.newContext({
    viewport: {width: size.width, height: size.height},
    deviceScaleFactor: size.deviceScaleFactor || 3,
    hasTouch: true,
    isMobile: true,
  });
}

// Every console line of every page watched, for the check's output folder.
const consoleLines = [];

// Watches a page for problems; `problems` is shared by every page of a check. Besides errors
// and WebGL's complaints, the browser's word that something the page uses is deprecated counts
// too (such as a ScriptProcessorNode for sound).
function watch(page, problems, name) {
  page.on('console', (m) => {
    const text = m.text();
    consoleLines.push(`${name}: ${m.type()}: ${text}`);
    if (m.type() === 'error')
      problems.push(`${name}: console error: ${text}`);
    else if (WEBGL_COMPLAINT.test(text))
      problems.push(`${name}: WebGL: ${text}`);
    else if (/deprecated/i.test(text))
      problems.push(`${name}: deprecated: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`${name}: page error: ${e}`));
  page.on('crash', () => problems.push(`${name}: the page crashed`));
}

// The WebGL context's own error flag, which the console does not always show.
async function webglError(page) {
  return page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    return gl ? gl.getError() : -1;
  });
}

// The running game's state (the dump's shape), or null before it starts.
async function state(page) {
  return page.evaluate(
      () => Module._zr_state ? JSON.parse(Module.UTF8ToString(Module._zr_state())) : null);
}

function storeValue(st, key) {
  const v = st && st.store[key];
  return v ? v.value : undefined;
}

// Waits for `test(state)` to hold, reading the state every 100 ms; fails after `ms`.
async function until(page, what, test, ms = 20000) {
  const end = Date.now() + ms;
  let st = null;
  while (Date.now() < end) {
    st = await state(page);
    if (st && test(st)) return st;
    await page.waitForTimeout(100);
  }
  throw new Error(`waited ${ms} ms for ${what}; the game is in scene ${st && st.scene}`);
}

// As until(), and then half a second of game time more: a finger in a scene's first moment
// presses no button, however slowly the page draws.
async function settled(page, what, test, ms = 20000) {
  const st = await until(page, what, test, ms);
  return until(page, what + ' settled', (s) => test(s) && s.time >= st.time + 0.5, ms);
}

// A button's centre in CSS px, from its rectangle in the drawing buffer's pixels.
async function buttonCentre(page, st, button) {
  const b = st.buttons[button];
  if (!b || !b.active) throw new Error(`no button ${button} on the screen (scene ${st.scene})`);
  const scale = await page.evaluate(() => canvas.clientWidth / canvas.width);
  return {x: (b.rect[0] + b.rect[2] / 2) * scale, y: (b.rect[1] + b.rect[3] / 2) * scale};
}

async function tapButton(page, button) {
  const st = await until(
      page, `the button ${button}`,
      (s) => s.buttons[button] && s.buttons[button].active && s.buttons[button].interactable);
  const at = await buttonCentre(page, st, button);
  await page.touchscreen.tap(at.x, at.y);
}

// Fingers on the screen through Chromium's own touch input: each event lists every finger down.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }
  static async on(page) { return new Fingers(await page.context().newCDPSession(page)); }
  // A lifted finger is the one missing from the list.
  points() {
    return [...this.down].map(
        ([id, p]) => ({id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1}));
  }
  async send(type) {
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints: this.points()});
  }
  async press(id, x, y) {
    this.down.set(id, {x, y});
    await this.send('touchStart');
  }
  async move(id, x, y) {
    this.down.set(id, {x, y});
    await this.send('touchMove');
  }
  async lift(id) {
    this.down.delete(id);
    await this.send('touchEnd');
  }
}

function writeConsole(dir, name) {
  fs.writeFileSync(path.join(dir, name), consoleLines.join('\n') + '\n');
}

async function shot(page, dir, name) {
  const file = path.join(dir, name + '.png');
  await page.screenshot({path: file});
  return file;
}

function fail(problems) {
  for (const p of problems) console.error('  ' + p);
  process.exit(1);
}

module.exports = {
  settled,
  PHONE,
  launch,
  phoneContext,
  watch,
  webglError,
  state,
  storeValue,
  until,
  buttonCentre,
  tapButton,
  Fingers,
  shot,
  fail,
  writeConsole,
  fs,
  path
};
