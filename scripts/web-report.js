#!/usr/bin/env node
// Reports what the browser game's page costs a phone: the bytes it downloads, compressed as a web server
// would send them (gzip), and the time from the page's start to the first frame of the main menu, in
// headless Chromium with SwiftShader, in its steps: the downloads, the splash's first frame, the splash's
// intro (3 s of the game's own) and the loading panel until the menu. The goal is for what is not the
// intro. Run after the web build, with playwright-core on NODE_PATH:
//   NODE_PATH=build/web-test/node_modules node scripts/web-report.js
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const s = require('../tests/web/support.js');

const SIZE_GOAL = 5 * 1000 * 1000;
const START_GOAL_MS = 2000;
const RUNS = 3;

(async () => {
  const app = await s.launch();
  try {
    const files = new Map();
    const runs = [];
    for (let run = 0; run < RUNS; ++run) {
      // A new context each time: nothing cached, nothing stored.
      const context = await app.browser.newContext(s.PHONE);
      const page = await context.newPage();
      page.on('response', (response) => {
        const name = new URL(response.url()).pathname.slice(1) || 'index.html';
        if (response.status() === 200) files.set(name, path.join(s.PAGE_DIR, name));
      });
      // Every animation frame the page looks at the game's state; each step is timed at the first frame that
      // shows it, counted from the page's own start (navigation start).
      await page.addInitScript(() => {
        window.steps = {};
        (function look() {
          const state = window.vantage && window.vantage.state();
          const at = performance.now();
          if (state && state.panels.includes('Canvas/VideoImage') && !window.steps.splash) window.steps.splash = at;
          if (state && window.steps.splash && !state.panels.includes('Canvas/VideoImage') && !window.steps.loading) {
            window.steps.loading = at;
          }
          if (state && state.panels.includes('Canvas/MM_Panel')) window.steps.menu = at;
          else requestAnimationFrame(look);
        })();
      });
      await page.goto(app.url);
      await page.waitForFunction(() => window.steps.menu !== undefined, null, {timeout: 60000});
      runs.push(await page.evaluate(() => {
        const downloaded = performance.getEntriesByName('vantage-downloaded')[0];
        return {...window.steps, downloaded: downloaded ? downloaded.startTime : NaN};
      }));
      await context.close();
    }
    let raw = 0;
    let gzipped = 0;
    const lines = [];
    for (const [name, file] of [...files].sort()) {
      const bytes = fs.readFileSync(file);
      const packed = zlib.gzipSync(bytes, {level: 9}).length;
      raw += bytes.length;
      gzipped += packed;
      lines.push(`  ${name.padEnd(12)} ${String(bytes.length).padStart(10)} bytes, ${String(packed).padStart(9)} gzip`);
    }
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const step = (name, value) => {
      const all = runs.map(value);
      return `  ${name.padEnd(44)} ${String(Math.round(median(all))).padStart(5)} ms  (${all.map(Math.round).join(', ')})`;
    };
    console.log('The page downloads:');
    console.log(lines.join('\n'));
    console.log(`  in all       ${String(raw).padStart(10)} bytes, ${String(gzipped).padStart(9)} gzip` +
                ` (goal: at most ${SIZE_GOAL / 1e6} MB gzip)`);
    console.log(`From page load to the first menu frame, median of ${RUNS} loads:`);
    console.log(step('the files downloaded', (r) => r.downloaded));
    console.log(step('the splash\'s first frame', (r) => r.splash));
    console.log(step('the splash\'s intro (the game\'s own 3 s)', (r) => r.loading - r.splash));
    console.log(step('the loading panel to the first menu frame', (r) => r.menu - r.loading));
    console.log(step('the first menu frame', (r) => r.menu));
    console.log(step('all but the intro', (r) => r.menu - (r.loading - r.splash)) +
                ` (goal: at most ${START_GOAL_MS} ms)`);
  } finally {
    await app.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
