#!/usr/bin/env node
// Reports what the browser game's page costs a phone: the bytes it downloads, compressed as a web server
// would send them (gzip), and the time from the page's start to the first frame of the main menu, in
// headless Chromium with SwiftShader. Run after the web build, with playwright-core on NODE_PATH:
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
    const times = [];
    for (let run = 0; run < RUNS; ++run) {
      // A new context each time: nothing cached, nothing stored.
      const context = await app.browser.newContext(s.PHONE);
      const page = await context.newPage();
      page.on('response', (response) => {
        const name = new URL(response.url()).pathname.slice(1) || 'index.html';
        if (response.status() === 200) files.set(name, path.join(s.PAGE_DIR, name));
      });
      // Every animation frame the page looks for the main menu; the time is taken at the first frame that
      // shows it, counted from the page's own start (navigation start).
      await page.addInitScript(() => {
        window.menuShownAt = null;
        (function look() {
          const state = window.vantage && window.vantage.state();
          if (state && state.panels.includes('Canvas/MM_Panel')) window.menuShownAt = performance.now();
          else requestAnimationFrame(look);
        })();
      });
      await page.goto(app.url);
      await page.waitForFunction(() => window.menuShownAt !== null, null, {timeout: 60000});
      times.push(await page.evaluate(() => window.menuShownAt));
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
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log('The page downloads:');
    console.log(lines.join('\n'));
    console.log(`  in all       ${String(raw).padStart(10)} bytes, ${String(gzipped).padStart(9)} gzip` +
                ` (goal: at most ${SIZE_GOAL / 1e6} MB gzip)`);
    console.log(`From page load to the first menu frame: median ${Math.round(median)} ms of ${RUNS} loads` +
                ` (${times.map(Math.round).join(', ')} ms; goal: at most ${START_GOAL_MS} ms)`);
  } finally {
    await app.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
