// What the browser tests share: the page served from the build, Debian's Chromium driven by Playwright with
// a phone's touch emulation, and helpers that play by touch and read the page's read-only query.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('../../scripts/serve-web.js');

const ROOT = path.join(__dirname, '..', '..');
const PAGE_DIR = process.env.VANTAGE_WEB_PAGE || path.join(ROOT, 'build', 'web', 'page');
const SHOTS_DIR = process.env.VANTAGE_WEB_SHOTS || path.join(ROOT, 'build', 'web-test', 'screenshots');

// A phone held sideways: 844 x 390 CSS pixels at 3 device pixels each would be a real one; 2 keeps the
// software renderer quick.
const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

function findChromium() {
  if (process.env.VANTAGE_CHROMIUM) return process.env.VANTAGE_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no Chromium on PATH: install Debian\'s chromium or set VANTAGE_CHROMIUM');
}

async function launch() {
  if (!fs.existsSync(path.join(PAGE_DIR, 'index.wasm'))) {
    throw new Error(`no page in ${PAGE_DIR}: build it with cmake --preset web && cmake --build --preset web`);
  }
  const {server, url} = await serve(PAGE_DIR);
  // WebGL 2 on the CPU (SwiftShader), since test machines have no GPU; quiet about the closed network.
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync', '--disable-quic'],
  });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A page of the game in `context`, its console kept for the test to read.
async function open(context, url) {
  const page = await context.newPage();
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  page.on('pageerror', (error) => page.consoleLines.push('page error: ' + error.message));
  await page.goto(url);
  return page;
}

function state(page) {
  return page.evaluate(() => window.vantage.state());
}

// Waits until the game's state satisfies `test` (a function of the state, run in the page).
async function until(page, test, timeout = 30000) {
  const handle = await page.waitForFunction(
      (source) => {
        const now = window.vantage && window.vantage.state();
        // eslint-disable-next-line no-new-func
        return now && new Function('s', 'return (' + source + ')(s);')(now) ? now : null;
      },
      test.toString(), {timeout, polling: 50});
  return handle.jsonValue();
}

async function untilPanel(page, panel, timeout) {
  return until(page, new Function('s', `return s.panels.includes(${JSON.stringify(panel)});`), timeout);
}

// Frames go by in game time; a wait of n frames is measured by the page's frame counter.
async function frames(page, count) {
  const start = (await state(page)).frame;
  await page.waitForFunction((end) => window.vantage.state().frame >= end, start + count, {polling: 'raf'});
}

// A point of a UI object in the page's CSS pixels, from its screen rect (device pixels, y up): by default
// its centre, or the fractions (fx, fy) of its width and height from its top-left corner.
async function centreOf(page, objectPath, fx = 0.5, fy = 0.5) {
  return page.evaluate(([name, fx, fy]) => {
    const answer = window.vantage.rect(name);
    if (!answer || !answer.found || !answer.shown || !answer.rect) return null;
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const [x, y, width, height] = answer.rect;
    const scaleX = box.width / canvas.width;
    const scaleY = box.height / canvas.height;
    return {x: box.left + (x + width * fx) * scaleX, y: box.top + (canvas.height - (y + height * (1 - fy))) * scaleY};
  }, [objectPath, fx, fy]);
}

// The point once the object holds still: a panel slides into place as it opens, and on a slow machine a
// tap read at its first frame lands where the button no longer is. A game that makes no frames (a hidden
// tab) is tapped where the object stands.
async function restingCentreOf(page, objectPath, fx, fy) {
  let point = await centreOf(page, objectPath, fx, fy);
  for (let tries = 0; point !== null && tries < 50; ++tries) {
    const start = (await state(page)).frame;
    try {
      await page.waitForFunction((end) => window.vantage.state().frame >= end, start + 2, {polling: 'raf', timeout: 2000});
    } catch (error) {
      return point;
    }
    const next = await centreOf(page, objectPath, fx, fy);
    if (next !== null && Math.abs(next.x - point.x) < 0.5 && Math.abs(next.y - point.y) < 0.5) return next;
    point = next;
  }
  return point;
}

async function tapObject(page, objectPath, fx = 0.5, fy = 0.5) {
  const point = await restingCentreOf(page, objectPath, fx, fy);
  if (point === null) throw new Error(`${objectPath} is not shown`);
  await page.touchscreen.tap(point.x, point.y);
  return point;
}

// Fingers through the DevTools protocol: down, moves and up as separate frames, several at once.
class Fingers {
  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.points = new Map();
  }

  static async on(page) {
    return new Fingers(page, await page.context().newCDPSession(page));
  }

  send(type) {
    const touchPoints = [...this.points].map(([id, p]) => ({x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1}));
    return this.session.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async down(id, x, y) {
    this.points.set(id, {x, y});
    await this.send('touchStart');
  }

  async move(id, x, y) {
    this.points.set(id, {x, y});
    await this.send('touchMove');
  }

  async up(id) {
    const point = this.points.get(id);
    this.points.delete(id);
    // The end event lists the fingers still down; the lifted one is the changed one.
    if (this.points.size === 0) {
      await this.session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    } else {
      await this.send('touchEnd');
    }
    return point;
  }
}

// Waits until every change the game stored has reached IndexedDB.
async function stored(page) {
  // A save is written at the end of the frame that made the change and mirrored after that frame.
  await frames(page, 2);
  await page.waitForFunction(() => !window.vantage.storage().busy);
}

async function screenshot(page, name) {
  fs.mkdirSync(SHOTS_DIR, {recursive: true});
  const file = path.join(SHOTS_DIR, name + '.png');
  await page.screenshot({path: file});
  return file;
}

// Starts from the main menu: the splash (if any) has run and the daily reward panel of a first start is
// closed.
async function toMainMenu(page) {
  const now = await untilPanel(page, 'Canvas/MM_Panel', 60000);
  if (now.panels.includes('Canvas/DailyRewardPanel')) {
    await tapObject(page, 'Canvas/DailyRewardPanel/CloseBtn');
    await until(page, (s) => !s.panels.includes('Canvas/DailyRewardPanel'));
  }
}

// The settings panel opens from the menu's settings button and closes with its own close button.
async function openSettings(page) {
  await tapObject(page, 'Canvas/MM_Panel/SettingsBtn');
  await untilPanel(page, 'Canvas/Settings');
}

async function closeSettings(page) {
  await tapObject(page, 'Canvas/Settings/CloseBtn');
  await until(page, (s) => !s.panels.includes('Canvas/Settings'));
}

module.exports = {PAGE_DIR, PHONE, launch, open, state, until, untilPanel, frames, centreOf, tapObject, Fingers, screenshot, stored,
                  toMainMenu, openSettings, closeSettings, tmp: os.tmpdir()};
