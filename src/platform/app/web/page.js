// The page around the browser game: checks for WebGL 2, shows the loading bar, goes full screen on a tap,
// unlocks sound with the first touch, shows the game's notices and offers a read-only query of its state.
'use strict';

(function() {
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var bar = loading.querySelector('.bar');
  var status = loading.querySelector('.status');
  var notice = document.getElementById('notice');

  // The first trouble is the one the player reads; what follows from it says less.
  function fatal(text) {
    var box = document.getElementById('fatal');
    if (!box.hidden) return;
    box.querySelector('.text').textContent = text;
    box.hidden = false;
    loading.hidden = true;
  }

  function progress(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    if (text) status.textContent = text;
  }

  // The game's own context, asked for here with the attributes the runner asks for (WebRunner.cpp), so
  // that the check costs nothing: the runner is handed this same context. The drawing buffer starts at the
  // canvas's size in device pixels, which the runner keeps.
  var canvas = document.getElementById('canvas');
  canvas.width = Math.max(1, Math.round(canvas.clientWidth * window.devicePixelRatio));
  canvas.height = Math.max(1, Math.round(canvas.clientHeight * window.devicePixelRatio));
  if (!canvas.getContext('webgl2', {alpha: false, depth: true, stencil: false, antialias: true,
                                    premultipliedAlpha: true, preserveDrawingBuffer: false,
                                    powerPreference: 'high-performance'})) {
    fatal('Vantage needs WebGL 2, which this browser does not offer. Try a current Chrome, Safari or ' +
          'Firefox, and check that hardware acceleration is on.');
    return;
  }

  // Browsers start sound muted until the player touches the page; every audio context the game makes is
  // resumed on the first touch, click or key, and held while the tab is hidden.
  var contexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  var unlocked = false;
  if (NativeAudioContext) {
    var Tracked = function(options) {
      var context = new NativeAudioContext(options);
      contexts.push(context);
      if (unlocked && context.state === 'suspended') context.resume();
      return context;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  function unlockSound() {
    unlocked = true;
    contexts.forEach(function(context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
    document.addEventListener(type, unlockSound, {capture: true, passive: true});
  });
  document.addEventListener('visibilitychange', function() {
    contexts.forEach(function(context) {
      if (document.hidden) context.suspend();
      else if (unlocked) context.resume();
    });
  });

  // On a phone, a tap takes the page to full screen, turned to landscape where the browser allows it.
  function goFullScreen() {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (document.fullscreenElement || document.webkitFullscreenElement || !request) return;
    var done = request.call(root, {navigationUI: 'hide'});
    if (done && done.then) {
      done.then(function() {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function() {});
      }).catch(function() {});
    }
  }
  document.addEventListener('touchend', goFullScreen, {capture: true, passive: true});

  // The browser's menus and gestures have no place over the game.
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function(type) {
    document.addEventListener(type, function(event) { event.preventDefault(); });
  });
  document.addEventListener('touchmove', function(event) { event.preventDefault(); }, {passive: false});
  document.addEventListener('dblclick', function(event) { event.preventDefault(); });

  notice.querySelector('button').addEventListener('click', function() { notice.hidden = true; });

  var Module = window.Module = {
    canvas: canvas,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    // The code compiled as it downloaded (below), instantiated with the program's imports.
    instantiateWasm: function(imports, receive) {
      code.then(function(compiled) {
        return WebAssembly.instantiate(compiled, imports).then(function(instance) { receive(instance, compiled); });
      }).catch(function(error) {
        fatal('Vantage could not start in this browser (' + error + '). Reload the page to try again.');
      });
      return {};
    },
    // The content, downloaded before the program runs, so that the program does not fetch it again.
    getPreloadedPackage: function() {
      var bytes = contentBytes;
      contentBytes = null;
      return bytes;
    },
    monitorRunDependencies: function(left) {
      if (left === 0) progress(0.95, 'Starting…');
    },
    onAbort: function(what) {
      fatal('Vantage stopped with an error (' + what + '). Reload the page to try again.');
    },
    vantageNotice: function(text) {
      notice.querySelector('.text').textContent = text;
      notice.hidden = false;
    },
    vantageFirstFrame: function() {
      progress(1, '');
      loading.classList.add('done');
      setTimeout(function() { loading.hidden = true; }, 450);
      if (window.performance && performance.mark) performance.mark('vantage-first-frame');
    },
    vantageFatal: fatal,
    onRuntimeInitialized: function() { running = true; },
  };
  var running = false;

  function ask(request) {
    if (!running) return null;
    return JSON.parse(Module.ccall('vantage_query', 'string', ['string'], [request]));
  }
  // The page's read-only view of the game, for tests and tools: what is shown, where, and what is stored.
  window.vantage = Object.freeze({
    state: function() { return ask('state'); },
    rect: function(path) { return ask('rect ' + path); },
    point: function(path) { return ask('point ' + path); },
    sound: function() { return contexts.map(function(context) { return context.state; }); },
    fullScreen: function() { return Boolean(document.fullscreenElement || document.webkitFullscreenElement); },
    storage: function() { return Module.vantageStorage ? Module.vantageStorage() : {state: 'opening', busy: false}; },
  });

  // The program (index.js), its code (index.wasm) and its content (index.data) download side by side from
  // the start, and the bar counts their bytes; the code compiles while it streams in. The program runs once
  // it and the content are in. A body the server compressed counts only when it is complete, since its
  // length as sent says nothing of the bytes read.
  var downloads = [];
  function showDownloads() {
    // Until every answer has come, it is not known which bodies count in bytes.
    if (!downloads.every(function(entry) { return entry.answered; })) return;
    var sized = downloads.every(function(entry) { return entry.total > 0; });
    var share = 0;
    downloads.forEach(function(entry) {
      share += sized ? entry.loaded : (entry.done ? 1 : 0);
    });
    var whole = sized ? downloads.reduce(function(sum, entry) { return sum + entry.total; }, 0) : downloads.length;
    progress(0.05 + 0.85 * Math.min(1, share / whole), 'Loading…');
  }
  function download(name) {
    var entry = {answered: false, loaded: 0, total: 0, done: false};
    downloads.push(entry);
    return fetch(name, {credentials: 'same-origin'}).then(function(response) {
      if (!response.ok) throw new Error(name + ' answered ' + response.status);
      var length = Number(response.headers.get('Content-Length'));
      if (length > 0 && !response.headers.get('Content-Encoding')) entry.total = length;
      entry.answered = true;
      var type = {'Content-Type': response.headers.get('Content-Type') || ''};
      if (!response.body) {
        return response.arrayBuffer().then(function(bytes) {
          entry.loaded = bytes.byteLength;
          entry.done = true;
          showDownloads();
          return new Response(bytes, {headers: type});
        });
      }
      var reader = response.body.getReader();
      return new Response(new ReadableStream({
        pull: function(controller) {
          return reader.read().then(function(step) {
            if (step.done) {
              entry.done = true;
              controller.close();
            } else {
              entry.loaded += step.value.byteLength;
              controller.enqueue(step.value);
            }
            showDownloads();
          });
        },
      }), {headers: type});
    });
  }
  var failedDownload = function() {
    fatal('The game could not be downloaded. Check the connection and reload the page.');
  };
  var program = download('index.js').then(function(response) { return response.text(); });
  var codeFile = download('index.wasm');
  codeFile.catch(failedDownload);
  var code = codeFile.then(function(response) {
    if (WebAssembly.compileStreaming && /^application\/wasm/.test(response.headers.get('Content-Type'))) {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function(bytes) { return WebAssembly.compile(bytes); });
  });
  // A code that does not compile is reported when the program asks for it (instantiateWasm).
  code.catch(function() {});
  var contentBytes = null;
  var content = download('index.data').then(function(response) { return response.arrayBuffer(); });
  progress(0.05, 'Loading…');
  Promise.all([program, content]).then(function(files) {
    if (window.performance && performance.mark) performance.mark('vantage-downloaded');
    contentBytes = files[1];
    var script = document.createElement('script');
    script.textContent = files[0];
    document.body.appendChild(script);
  }, failedDownload);
})();
