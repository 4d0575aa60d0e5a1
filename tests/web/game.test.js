// The browser game on a phone: Debian's Chromium, headless with SwiftShader's WebGL 2, a phone's touch
// emulation, the page served from the build. Each test reads the game through the page's read-only query.
'use strict';

const assert = require('node:assert/strict');
const {after, afterEach, before, describe, test} = require('node:test');
const s = require('./support.js');

let app;
before(async () => { app = await s.launch(); });
after(async () => { await app.close(); });
// A failed test leaves its pages open; on a small machine their drawing would starve the next tests.
afterEach(async () => {
  await Promise.all(app.browser.contexts().map((context) => context.close()));
});

// Frames until the view has come to rest after a drag (the camera eases toward where the finger put it).
async function settled(page) {
  let last = (await s.state(page)).mainCamera.euler;
  for (let frame = 0; frame < 12; ++frame) {
    await s.frames(page, 1);
    const now = (await s.state(page)).mainCamera.euler;
    if (now.every((angle, axis) => Math.abs(angle - last[axis]) < 0.005)) return;
    last = now;
  }
}

// Degrees of yaw (right positive) and of pitch (down positive, as the camera's x angle) from the line of
// sight to the target.
function aimError(camera, target) {
  const to = target.map((v, axis) => v - camera.position[axis]);
  const yaw = Math.atan2(to[0], to[2]) * 180 / Math.PI;
  const pitchDown = -Math.atan2(to[1], Math.hypot(to[0], to[2])) * 180 / Math.PI;
  const wrap = (angle) => ((angle % 360) + 540) % 360 - 180;
  return [wrap(yaw - camera.euler[1]), wrap(pitchDown - camera.euler[0])];
}

// Drags the held finger until `target` sits in the middle of the screen, as a player lines up a shot:
// look, move the finger a little, let the view settle, look again.
async function dragOnto(page, fingers, id, target) {
  let finger = fingers.points.get(id);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  for (let step = 0; step < 150; ++step) {
    const [{position, point}, now] =
        await Promise.all([page.evaluate((t) => window.vantage.point(t), target), s.state(page)]);
    const [yaw, pitch] = aimError(now.mainCamera, position);
    // Where it shows, in CSS pixels from the middle: the last word, once it is in front of the camera.
    const dx = (point[0] - now.screen[0] / 2) / ratio;
    const dy = -(point[1] - now.screen[1] / 2) / ratio;
    if (process.env.VANTAGE_WEB_DEBUG) console.log(step, yaw.toFixed(2), pitch.toFixed(2), Math.round(dx), Math.round(dy));
    if (point[2] > 0 && Math.abs(dx) < 3 && Math.abs(dy) < 3) return;
    // Scoped, a CSS pixel of drag turns the view by about 1.66 degrees (0.6 degrees a reference pixel):
    // steps of at most three pixels. The soldier walks his beat, so the aim follows him.
    const clamp = (degrees) => Math.max(-3, Math.min(3, degrees / 1.66));
    finger = {x: finger.x + clamp(yaw), y: finger.y + clamp(pitch)};
    await fingers.move(id, finger.x, finger.y);
    await settled(page);
  }
  assert.fail(`could not line up ${target}`);
}

describe('a phone plays the first mission by touch', () => {
  test('load, Play, scope, drag, fire, and the progress outlives a reload', async () => {
    const context = await app.browser.newContext(s.PHONE);
    const page = await s.open(context, app.url);
    const bar = [];
    // The bar's width as the page loads, read every animation frame until the game's first frame.
    await page.evaluate(() => new Promise((resolve) => {
      window.barWidths = [];
      (function watch() {
        window.barWidths.push(document.querySelector('#loading .fill').style.width);
        if (document.getElementById('loading').classList.contains('done')) resolve();
        else requestAnimationFrame(watch);
      })();
    }));
    bar.push(...await page.evaluate(() => window.barWidths));
    assert.equal(bar.at(-1), '100%', 'the bar is full at the first frame');
    assert.ok(bar.some((w) => w !== '100%' && w !== '0%'), `the bar went through steps: ${bar.join(' ')}`);

    await s.toMainMenu(page);
    // The sound slider at a quarter: a float stored in the settings file.
    await s.openSettings(page);
    await s.tapObject(page, 'Canvas/Settings/SoundSlider', 0.25, 0.5);
    const menu = await s.until(page, (st) => st.settings.SoundCheck !== undefined);
    const volume = menu.settings.SoundCheck;
    assert.ok(volume > 0.15 && volume < 0.35, `the slider reads ${volume}`);
    assert.deepEqual(menu.screen, [844 * 2, 390 * 2], 'the screen is the canvas in device pixels');
    await s.screenshot(page, 'menu');
    await s.closeSettings(page);

    await s.tapObject(page, 'Canvas/MM_Panel/PlayBtn');
    // The loading cover takes the touches until the briefing shows.
    const mission = await s.untilPanel(page, 'Canvas/M_AssignObj');
    assert.ok(mission.panels.includes('Canvas/Gp_Panel') && !mission.panels.includes('Canvas/LoadingPanel'));
    assert.ok(!mission.panels.includes('Canvas/MM_Panel'));
    assert.equal(mission.aiming, false);
    const wideView = mission.mainCamera.fieldOfView;

    const fingers = await s.Fingers.on(page);
    const aim = await s.centreOf(page, 'Canvas/Gp_Panel/AimArea');
    // The mission turns the camera to its start view first.
    await settled(page);
    await fingers.down(1, aim.x, aim.y);
    const scoped = await s.until(page, (st) => st.aiming === true);
    await s.frames(page, 10);
    assert.ok((await s.state(page)).mainCamera.fieldOfView < wideView, 'the scope narrows the view');
    await s.screenshot(page, 'scope');

    const before = (await s.state(page)).mainCamera.euler;
    await dragOnto(page, fingers, 1, 'Missions/M0/Soldier0/Head');
    const turned = (await s.state(page)).mainCamera.euler;
    assert.notDeepEqual(turned, before, 'the drag turned the view');
    assert.equal(scoped.settings.TotalCash, 10);

    await fingers.up(1);
    const shot = await s.until(page, (st) => st.aiming === false && st.settings.TotalCash > 10);
    assert.equal(shot.settings.TotalCash, 20, 'a head shot pays 10');
    assert.ok(Object.keys(shot.effects).length > 0, 'the shot\'s effects play');
    await s.screenshot(page, 'shot');

    // The cash was stored in IndexedDB after that frame: a reload finds it.
    await s.stored(page);
    await page.reload();
    const reloaded = await s.until(page, (st) => st.frame > 1);
    assert.equal(reloaded.settings.TotalCash, 20);
    assert.equal(reloaded.settings.TutorialActive, 1);
    assert.equal(reloaded.settings.SoundCheck, volume, 'the float reads back exactly');
    assert.ok(!page.consoleLines.some((line) => /damaged|warning/i.test(line)), page.consoleLines.join('\n'));
    await context.close();
  });
});

// Holds every writing transaction open while window.holdSaves is set: requests keep coming, so it can
// neither commit nor fail, and the page can be closed in the middle of a save.
function holdSaves() {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(names, mode, options) {
    const opened = transaction.call(this, names, mode, options);
    if (mode === 'readwrite' && window.holdSaves) {
      const store = opened.objectStore(Array.isArray(names) ? names[0] : names);
      (function spin() {
        if (window.holdSaves) store.get('nothing').onsuccess = spin;
      })();
    }
    return opened;
  };
}

describe('the progress in the browser\'s storage', () => {
  test('a tab closed in the middle of a save loses only that save', async () => {
    const context = await app.browser.newContext(s.PHONE);
    await context.addInitScript(holdSaves);
    const first = await s.open(context, app.url);
    await s.toMainMenu(first);
    await s.openSettings(first);
    await s.tapObject(first, 'Canvas/Settings/VibrationBtn');
    const kept = await s.until(first, (st) => st.settings.Vib === 0);
    await s.stored(first);

    await first.evaluate(() => { window.holdSaves = true; });
    await s.tapObject(first, 'Canvas/Settings/SoundSlider', 0.75, 0.5);
    await s.until(first, (st) => st.settings.SoundCheck > 0.6);
    await first.waitForFunction(() => window.vantage.storage().busy);
    await first.close();

    const second = await s.open(context, app.url);
    const reopened = await s.untilPanel(second, 'Canvas/MM_Panel');
    assert.deepEqual(reopened.settings, kept.settings, 'everything stored before the interrupted save');
    assert.equal(await second.evaluate(() => window.vantage.storage().state), 'stored');
    assert.ok(!second.consoleLines.some((line) => /damaged|warning/i.test(line)), second.consoleLines.join('\n'));
    await context.close();
  });

  test('a damaged record in the browser falls back to its backup, as on the desktop', async () => {
    const context = await app.browser.newContext(s.PHONE);
    const page = await s.open(context, app.url);
    await s.toMainMenu(page);
    await s.stored(page);
    const backup = (await s.state(page)).settings;
    await s.openSettings(page);
    await s.tapObject(page, 'Canvas/Settings/VibrationBtn');
    await s.until(page, (st) => st.settings.Vib === 0);
    await s.stored(page);

    // One byte of the stored settings.json changed behind the game's back: its checksum no longer fits.
    const stored = await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('vantage');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const store = request.result.transaction('files', 'readwrite').objectStore('files');
        const read = store.get('settings.json');
        read.onsuccess = () => {
          const bytes = new Uint8Array(read.result);
          bytes[bytes.length - 5] ^= 0x01;
          store.put(bytes, 'settings.json').onsuccess = () => resolve(Object.keys(read.result).length);
        };
      };
    }));
    assert.ok(stored > 0);
    await page.reload();
    const reloaded = await s.until(page, (st) => st.frame > 1);
    assert.deepEqual(reloaded.settings, backup, 'the values of the save before');
    assert.ok(page.consoleLines.some((line) => /settings\.json/.test(line)), page.consoleLines.join('\n'));
    await context.close();
  });

  // Pages served on the local network (a phone opening http://192.168...) are no secure context and have
  // no Web Locks: the tabs settle it on a broadcast channel instead.
  const guards = [
    {name: 'Web Locks', script: () => {}},
    {name: 'a broadcast channel', script: () => {
      Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined, configurable: true});
    }},
  ];
  for (const guard of guards) {
    test(`a second tab shows the progress, says so, and never writes it (${guard.name})`, async () => {
      const context = await app.browser.newContext(s.PHONE);
      await context.addInitScript(guard.script);
      const first = await s.open(context, app.url);
      await s.toMainMenu(first);
      await s.stored(first);
      const before = (await s.state(first)).settings;

      const second = await s.open(context, app.url);
      await s.untilPanel(second, 'Canvas/MM_Panel');
      assert.equal(await second.evaluate(() => window.vantage.storage().state), 'read-only');
      const notice = second.locator('#notice');
      await notice.waitFor({state: 'visible'});
      assert.match(await notice.textContent(), /open in another tab/);
      await s.screenshot(second, 'second-tab');
      assert.deepEqual((await s.state(second)).settings, before, 'it reads what the first tab stored');

      await s.openSettings(second);
      await s.tapObject(second, 'Canvas/Settings/VibrationBtn');
      await s.until(second, (st) => st.settings.Vib === 0);
      await s.frames(second, 5);
      await second.close();
      assert.equal(await first.evaluate(() => window.vantage.storage().state), 'stored');
      await first.reload();
      const after = await s.untilPanel(first, 'Canvas/MM_Panel');
      assert.deepEqual(after.settings, before, 'the second tab\'s change stayed in that tab');
      await context.close();
    });
  }

  const refusals = [
    {
      name: 'a full quota',
      script: () => {
        IDBObjectStore.prototype.put = function() {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
      },
      notice: /storage for this page is full/,
    },
    {
      name: 'storage denied',
      script: () => {
        IDBFactory.prototype.open = function() {
          throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
      },
      notice: /does not let the page store anything/,
    },
  ];
  for (const refusal of refusals) {
    test(`${refusal.name} keeps the game playing in memory, with a notice`, async () => {
      const context = await app.browser.newContext(s.PHONE);
      await context.addInitScript(refusal.script);
      const page = await s.open(context, app.url);
      await s.toMainMenu(page);
      await s.until(page, (st) => st.settings.DailyReward === 1);
      await page.waitForFunction(() => window.vantage.storage().state === 'memory');
      const notice = page.locator('#notice');
      await notice.waitFor({state: 'visible'});
      assert.match(await notice.textContent(), refusal.notice);
      await s.screenshot(page, `notice-${refusal.name.replace(/ /g, '-')}`);
      await s.tapObject(page, 'Canvas/MM_Panel/PlayBtn');
      await s.untilPanel(page, 'Canvas/Gp_Panel');
      await context.close();
    });
  }
});

describe('the page around the game', () => {
  test('a browser without WebGL 2 gets a message, not a blank canvas', async () => {
    const context = await app.browser.newContext(s.PHONE);
    await context.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    });
    const asked = [];
    context.on('request', (request) => asked.push(new URL(request.url()).pathname));
    const page = await s.open(context, app.url);
    const message = page.locator('#fatal');
    await message.waitFor({state: 'visible'});
    assert.match(await message.textContent(), /needs WebGL 2/);
    assert.deepEqual(asked.filter((name) => /^\/index\.(js|wasm|data)$/.test(name)), [],
                     'the game is not even downloaded');
    await s.screenshot(page, 'no-webgl2');
    await context.close();
  });

  test('the loading bar counts the bytes of the program, its code and its content as they download', async () => {
    const context = await app.browser.newContext(s.PHONE);
    // The bar, read every animation frame from before the page's own script runs, and whether the program
    // has run yet (its file system is a global of index.js).
    await context.addInitScript(() => {
      window.barSamples = [];
      (function watch() {
        const fill = document.querySelector('#loading .fill');
        if (fill) {
          window.barSamples.push({at: performance.now(), width: parseFloat(fill.style.width) || 0,
                                  ran: typeof window.FS !== 'undefined'});
        }
        if (!document.getElementById('loading') || !document.getElementById('loading').classList.contains('done')) {
          requestAnimationFrame(watch);
        }
      })();
    });
    const page = await context.newPage();
    // A phone's connection: the 5.8 MB take about two seconds.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 20, downloadThroughput: 3e6, uploadThroughput: 1e6});
    await page.goto(app.url);
    await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null,
                               {timeout: 60000});
    const {samples, ends} = await page.evaluate(() => ({
      samples: window.barSamples,
      ends: Math.max(...performance.getEntriesByType('resource')
                         .filter((entry) => /\/index\.(wasm|data)$/.test(entry.name))
                         .map((entry) => entry.responseEnd)),
    }));
    const widths = samples.map((sample) => sample.width);
    assert.ok(widths.every((width, i) => i === 0 || width >= widths[i - 1]), `the bar only fills: ${widths.join(' ')}`);
    assert.equal(widths.at(-1), 100, 'full at the first frame');
    const downloading = samples.filter((sample) => !sample.ran && sample.width > 5 && sample.width < 90);
    assert.ok(new Set(downloading.map((sample) => sample.width)).size >= 5,
              `it moves in steps while the files download, before the program runs: ${widths.join(' ')}`);
    const early = samples.filter((sample) => sample.at < ends - 50);
    assert.ok(early.every((sample) => sample.width < 90), 'short of the download\'s end until both files are in');
    await context.close();
  });

  test('on a phone with a notch the game stays inside the safe areas and follows them', async () => {
    const context = await app.browser.newContext(s.PHONE);
    const page = await s.open(context, app.url);
    await s.toMainMenu(page);
    assert.match(await page.getAttribute('meta[name=viewport]', 'content'), /viewport-fit=cover/);
    assert.deepEqual((await s.state(page)).screen, [844 * 2, 390 * 2]);
    // Held sideways, the notch and the rounded corners keep 44 CSS pixels at each side and 21 at the bottom;
    // the change comes while the game runs, as when the phone turns.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 0, left: 44, right: 44, bottom: 21}});
    const inside = await s.until(page, (st) => st.screen[0] === (844 - 88) * 2);
    assert.deepEqual(inside.screen, [(844 - 88) * 2, (390 - 21) * 2], 'the screen is what the safe areas leave');
    const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
    assert.deepEqual([box.left, box.top, box.width, box.height], [44, 0, 844 - 88, 390 - 21]);
    await s.screenshot(page, 'safe-areas');
    // A button near the notch's side still takes the finger that presses it.
    await s.openSettings(page);
    await s.closeSettings(page);
    await context.close();
  });

  test('the first tap takes the page to full screen and lets the sound play', async () => {
    const context = await app.browser.newContext(s.PHONE);
    // Headless Chromium lets any page play sound; a phone's browser holds a new audio context until the
    // player touches the page, as this does.
    await context.addInitScript(() => {
      const Native = window.AudioContext;
      window.AudioContext = function(options) {
        const made = new Native(options);
        made.suspend();
        return made;
      };
      window.AudioContext.prototype = Native.prototype;
    });
    const page = await s.open(context, app.url);
    await s.untilPanel(page, 'Canvas/MM_Panel', 60000);
    const sound = () => page.evaluate(() => window.vantage.sound());
    assert.ok((await sound()).length > 0, 'the game made an audio context');
    assert.deepEqual([...new Set(await sound())], ['suspended'], 'no sound before a touch');
    assert.equal(await page.evaluate(() => window.vantage.fullScreen()), false);
    await page.touchscreen.tap(700, 300);
    await page.waitForFunction(() => window.vantage.sound().every((state) => state === 'running'));
    await page.waitForFunction(() => window.vantage.fullScreen());
    await context.close();
  });

  test('a hidden tab stops the game and a shown one goes on', async () => {
    const context = await app.browser.newContext(s.PHONE);
    const page = await s.open(context, app.url);
    await s.toMainMenu(page);
    const show = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', {value: h, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await show(true);
    const stopped = (await s.state(page)).frame;
    await page.waitForTimeout(500);
    assert.equal((await s.state(page)).frame, stopped, 'no frames while hidden');
    await show(false);
    await s.frames(page, 3);
    await context.close();
  });

  test('touches on the game are the game\'s: no scrolling, zooming or long-press menu', async () => {
    const context = await app.browser.newContext(s.PHONE);
    const page = await s.open(context, app.url);
    await s.toMainMenu(page);
    await page.evaluate(() => {
      window.seen = [];
      for (const type of ['touchstart', 'touchmove', 'touchend', 'contextmenu']) {
        document.addEventListener(type, (event) => window.seen.push([type, event.defaultPrevented]));
      }
    });
    const fingers = await s.Fingers.on(page);
    await fingers.down(1, 600, 300);
    await fingers.move(1, 600, 100);
    await fingers.up(1);
    await page.dispatchEvent('#canvas', 'contextmenu');
    const seen = await page.evaluate(() => window.seen);
    assert.deepEqual(seen.map(([type]) => type), ['touchstart', 'touchmove', 'touchend', 'contextmenu']);
    assert.ok(seen.every(([, prevented]) => prevented), JSON.stringify(seen));
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    assert.match(await page.getAttribute('meta[name=viewport]', 'content'), /user-scalable=no/);
    await context.close();
  });
});
