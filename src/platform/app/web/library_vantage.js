// The browser game's storage and page messages, linked into the program with --js-library.
//
// The player's files live in a folder of emscripten's in-memory file system, where the engine writes them
// as on the desktop (temporary file, backup, rename). This mirror keeps that folder in IndexedDB: it is
// read into the folder before the game starts, and after every frame each file that changed since it was
// last stored is written back, all changes of that frame in one transaction, so the record in IndexedDB
// is always a whole state of the folder. Only one tab writes: the one holding the "vantage-progress" lock
// (or, where the page has no Web Locks, the first to answer on a broadcast channel); another tab reads
// the record and runs with it in memory.
mergeInto(LibraryManager.library, {
  $VantageStore: {
    // The numbers vantage_storage_state reports to the runner.
    OPENING: 0,
    STORED: 1,
    READ_ONLY: 2,
    MEMORY: 3,
    DB_NAME: 'vantage',
    STORE: 'files',
    LOCK: 'vantage-progress',
    OPEN_TIMEOUT_MS: 10000,

    state: 0,
    folder: '',
    db: null,
    // Name -> what the file was when last stored ("inode:mtime:size"), so a frame writes only changes.
    stored: {},
    busy: false,
    again: false,
    channel: null,

    notice: function(text) {
      if (Module['vantageNotice']) Module['vantageNotice'](text);
    },

    // Decides whether this tab may write, then calls done(writer).
    claim: function(done) {
      if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
        navigator.locks.request(VantageStore.LOCK, {ifAvailable: true}, function(lock) {
          done(lock !== null);
          // Held for as long as the page lives.
          return lock !== null ? new Promise(function() {}) : undefined;
        }).catch(function() { done(true); });
        return;
      }
      if (typeof BroadcastChannel === 'undefined') {
        done(true);
        return;
      }
      // Pages outside a secure context (a phone on the local network) have no Web Locks: a writing tab
      // answers every newcomer's question on the channel.
      var channel = new BroadcastChannel(VantageStore.LOCK);
      var answered = false;
      channel.onmessage = function(event) {
        if (event.data === 'here') answered = true;
      };
      channel.postMessage('anyone?');
      setTimeout(function() {
        if (answered) {
          channel.close();
          done(false);
          return;
        }
        channel.onmessage = function(event) {
          if (event.data === 'anyone?') channel.postMessage('here');
        };
        VantageStore.channel = channel;
        done(true);
      }, 200);
    },

    fail: function(error, what) {
      if (VantageStore.state === VantageStore.MEMORY) return;
      VantageStore.state = VantageStore.MEMORY;
      VantageStore.busy = false;
      var name = error && error.name ? error.name : String(error);
      console.warn('vantage: storage ' + what + ' failed: ' + name);
      VantageStore.notice(name === 'QuotaExceededError'
          ? 'The browser\'s storage for this page is full: your progress is kept only while this page stays open.'
          : 'This browser does not let the page store anything: your progress is kept only while this page stays open.');
    },

    signature: function(stat) {
      return stat.ino + ':' + stat.mtime.getTime() + ':' + stat.size;
    },

    load: function(writer) {
      var S = VantageStore;
      var request;
      try {
        request = indexedDB.open(S.DB_NAME, 1);
      } catch (e) {
        S.fail(e, 'opening');
        return;
      }
      request.onupgradeneeded = function() {
        request.result.createObjectStore(S.STORE);
      };
      request.onerror = function(event) {
        event.preventDefault();
        S.fail(request.error, 'opening');
      };
      request.onblocked = function() {
        S.fail('blocked by an older version of the page in another tab', 'opening');
      };
      request.onsuccess = function() {
        S.db = request.result;
        // Another tab's newer page wants the database: this one lets go instead of blocking it.
        S.db.onversionchange = function() { S.db.close(); S.state = S.MEMORY; };
        try {
          var transaction = S.db.transaction(S.STORE, 'readonly');
          var store = transaction.objectStore(S.STORE);
          var keys = store.getAllKeys();
          var values = store.getAll();
          transaction.oncomplete = function() {
            // Given up on already: the game runs in memory and must not have its files swapped under it.
            if (S.state !== S.OPENING) return;
            try {
              for (var i = 0; i < keys.result.length; ++i) {
                var name = keys.result[i];
                var data = values.result[i];
                // Only plain file names of the folder, holding bytes; anything else is no file of ours.
                if (typeof name !== 'string' || !/^[^\/]+$/.test(name) || name === '.' || name === '..' ||
                    !(data instanceof Uint8Array)) {
                  console.warn('vantage: a stored entry that is no file of the game was left alone');
                  continue;
                }
                var path = S.folder + '/' + name;
                FS.writeFile(path, data);
                S.stored[name] = S.signature(FS.stat(path));
              }
            } catch (e) {
              S.fail(e, 'reading');
              return;
            }
            S.state = writer ? S.STORED : S.READ_ONLY;
            if (!writer) {
              S.notice('Vantage is open in another tab: this tab shows your progress but does not save it.');
            }
          };
          transaction.onabort = function() { S.fail(transaction.error, 'reading'); };
        } catch (e) {
          S.fail(e, 'reading');
        }
      };
    },

    // The files of the folder that differ from what was last stored, and the stored ones that are gone.
    changes: function() {
      var S = VantageStore;
      var put = [];
      var seen = {};
      FS.readdir(S.folder).forEach(function(name) {
        var path = S.folder + '/' + name;
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode)) return;
        seen[name] = true;
        var signature = S.signature(stat);
        if (S.stored[name] !== signature) put.push({name: name, data: FS.readFile(path), signature: signature});
      });
      var gone = Object.keys(S.stored).filter(function(name) { return !seen[name]; });
      return put.length > 0 || gone.length > 0 ? {put: put, gone: gone} : null;
    },

    flush: function() {
      var S = VantageStore;
      if (S.state !== S.STORED) return;
      if (S.busy) {
        S.again = true;
        return;
      }
      var changes = S.changes();
      if (changes === null) return;
      S.busy = true;
      try {
        // Strict: the record is on the disk when the transaction completes, not merely queued.
        var transaction = S.db.transaction(S.STORE, 'readwrite', {durability: 'strict'});
        var store = transaction.objectStore(S.STORE);
        changes.put.forEach(function(file) { store.put(file.data, file.name); });
        changes.gone.forEach(function(name) { store.delete(name); });
        transaction.oncomplete = function() {
          changes.put.forEach(function(file) { S.stored[file.name] = file.signature; });
          changes.gone.forEach(function(name) { delete S.stored[name]; });
          S.busy = false;
          if (S.again) {
            S.again = false;
            S.flush();
          }
        };
        // An error of any request aborts the whole transaction, so nothing of it is kept.
        transaction.onabort = function() { S.fail(transaction.error, 'writing'); };
      } catch (e) {
        S.fail(e, 'writing');
      }
    },
  },

  vantage_storage_open__deps: ['$VantageStore', '$FS'],
  vantage_storage_open: function(folder) {
    var S = VantageStore;
    S.folder = UTF8ToString(folder);
    FS.mkdirTree(S.folder);
    Module['vantageStorage'] = function() {
      return {state: ['opening', 'stored', 'read-only', 'memory'][S.state], busy: S.busy};
    };
    if (typeof indexedDB === 'undefined' || indexedDB === null) {
      S.fail('no IndexedDB', 'opening');
      return;
    }
    if (navigator.storage && navigator.storage.persist) {
      // Asks the browser not to clear the record when space runs short; a refusal changes nothing here.
      navigator.storage.persist().catch(function() {});
    }
    S.claim(function(writer) { S.load(writer); });
    // A browser that never answers (some private modes) must not keep the game from starting.
    setTimeout(function() {
      if (S.state === S.OPENING) S.fail('no answer from IndexedDB', 'opening');
    }, S.OPEN_TIMEOUT_MS);
  },

  vantage_storage_state__deps: ['$VantageStore'],
  vantage_storage_state: function() {
    return VantageStore.state;
  },

  vantage_storage_flush__deps: ['$VantageStore', '$FS'],
  vantage_storage_flush: function() {
    VantageStore.flush();
  },

  // Touch, mouse and the back key, with fractional CSS pixels from the canvas's top-left corner. Touches
  // over the canvas are the game's alone: the browser neither scrolls, zooms nor opens its long-press menu.
  // A null selector takes the listeners away.
  $VantageInput: {listeners: []},
  vantage_page_listen__deps: ['$VantageInput', 'vantage_input_touch', 'vantage_input_mouse',
                              'vantage_input_back_key'],
  vantage_page_listen: function(selector) {
    VantageInput.listeners.forEach(function(entry) {
      entry[0].removeEventListener(entry[1], entry[2], entry[3]);
    });
    VantageInput.listeners = [];
    if (!selector) return;
    var canvas = document.querySelector(UTF8ToString(selector));
    function listen(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      VantageInput.listeners.push([target, type, handler, options]);
    }
    function touches(phase) {
      return function(event) {
        event.preventDefault();
        var box = canvas.getBoundingClientRect();
        for (var i = 0; i < event.changedTouches.length; ++i) {
          var touch = event.changedTouches[i];
          _vantage_input_touch(phase, touch.identifier, touch.clientX - box.left, touch.clientY - box.top);
        }
      };
    }
    var touchOptions = {passive: false};
    listen(canvas, 'touchstart', touches(0), touchOptions);
    listen(canvas, 'touchmove', touches(1), touchOptions);
    listen(canvas, 'touchend', touches(2), touchOptions);
    listen(canvas, 'touchcancel', touches(3), touchOptions);
    function mouse(state) {
      return function(event) {
        if (state !== 2 && event.button !== 0) return;
        var box = canvas.getBoundingClientRect();
        _vantage_input_mouse(state, event.clientX - box.left, event.clientY - box.top);
      };
    }
    listen(canvas, 'mousedown', mouse(1), false);
    // On the window, so that a release outside the canvas still ends the press.
    listen(window, 'mousemove', mouse(2), false);
    listen(window, 'mouseup', mouse(0), false);
    function key(down) {
      return function(event) {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        _vantage_input_back_key(down);
      };
    }
    listen(document, 'keydown', key(1), false);
    listen(document, 'keyup', key(0), false);
  },

  vantage_page_first_frame: function() {
    if (Module['vantageFirstFrame']) Module['vantageFirstFrame']();
  },

  vantage_page_fatal: function(message) {
    if (Module['vantageFatal']) Module['vantageFatal'](UTF8ToString(message));
  },
});
