// The browser game on a phone: Debian's Chromium, headless with SwiftShader's WebGL 2, a phone's touch
// emulation, the page served from the build. Each test reads the game through the page's read-only query.
'use strict';

const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const s = require('./support.js');

let app;
before(async () => { app = await s.launch(); });
after(async () => { await app.close(); });

// Drags the held finger until `target` sits in the middle of the screen, as a player lines up a shot.
async function dragOnto(page, fingers, id, target) {
  let finger = fingers.points.get(id);
  for (let step = 0; step < 120; ++step) {
    const [{point}, now] = await Promise.all([page.evaluate((t) => window.vantage.point(t), target), s.state(page)]);
    const ratio = await page.evaluate(() => window.devicePixelRatio);
    // Screen pixels from the bottom-left; the finger moves in CSS pixels from the top-left.
    const dx = (point[0] - now.screen[0] / 2) / ratio;
    const dy = -(point[1] - now.screen[1] / 2) / ratio;
    if (process.env.VANTAGE_WEB_DEBUG) console.log(step, point.map(Math.round), Math.round(dx), Math.round(dy), now.mainCamera.euler.map(Math.round));
    if (Math.abs(dx) < 2 && Math.abs(dy) < 2) return;
    // Scoped, a CSS pixel of drag turns the view by well over a degree, some forty CSS pixels of the
    // picture: small steps, the view easing in between.
    const clamp = (v) => Math.max(-3, Math.min(3, v * 0.02));
    finger = {x: finger.x + clamp(dx), y: finger.y + clamp(dy)};
    await fingers.move(id, finger.x, finger.y);
    await s.frames(page, 3);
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
    const menu = await s.state(page);
    assert.deepEqual(menu.screen, [844 * 2, 390 * 2], 'the screen is the canvas in device pixels');
    await s.screenshot(page, 'menu');

    await s.tapObject(page, 'Canvas/MM_Panel/PlayBtn');
    const mission = await s.untilPanel(page, 'Canvas/Gp_Panel');
    assert.ok(!mission.panels.includes('Canvas/MM_Panel'));
    assert.equal(mission.aiming, false);
    const wideView = mission.mainCamera.fieldOfView;

    const fingers = await s.Fingers.on(page);
    const aim = await s.centreOf(page, 'Canvas/Gp_Panel/AimArea');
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
    await page.waitForFunction(() => !window.vantage.storage().busy);
    await page.reload();
    const reloaded = await s.until(page, (st) => st.frame > 1);
    assert.equal(reloaded.settings.TotalCash, 20);
    assert.equal(reloaded.settings.TutorialActive, 1);
    assert.ok(!page.consoleLines.some((line) => /damaged|warning/i.test(line)), page.consoleLines.join('\n'));
    await context.close();
  });
});
