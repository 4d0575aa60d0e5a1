// The browser build's own test program under Node: the standard pieces its bridging headers stand in for
// and the engine's tests that lean on them, compiled by emscripten (tests/web/CMakeLists.txt).
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');

const PROGRAM = path.join(__dirname, '..', '..', 'build', 'web', 'tests', 'web_tests.js');

test('the engine\'s tests pass in the browser build, on its bridging headers', () => {
  assert.ok(fs.existsSync(PROGRAM), `no ${PROGRAM}: build it with cmake --build --preset web --target web_tests`);
  let output;
  try {
    output = execFileSync(process.execPath, [PROGRAM], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
  } catch (error) {
    assert.fail(`the program failed (status ${error.status}):\n${error.stdout}${error.stderr}`);
  }
  assert.match(output, /\[ {2}PASSED {2}\] \d+ tests?\./, output);
});
