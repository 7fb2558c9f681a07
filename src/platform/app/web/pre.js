// The page around the game: saved progress on IndexedDB, "one tab saves", the first tap (full screen,
// landscape, sound), the browser's back button, the start screen after a quit, and the service worker.
var Module = typeof Module != 'undefined' ? Module : {};
Module.canvas = document.getElementById('canvas');
Module.print = function(text) { console.log(text); };
Module.printErr = function(text) { console.error(text); };
Module.preRun = Module.preRun || [];

// Where the game keeps its progress in the browser's file system: its data folder under the web user's home.
var sqProgressDir = '/home/web_user/.local/share/streetquake';
Module.sqSaving = {allowed: true, syncing: false, again: false, synced: 0};

// The progress folder lives in IndexedDB: it is read before the game opens its progress, and written back
// after every save. A second tab of the game plays without saving (the first one holds the lock for as long
// as it is open), as a second desktop game on the same file does.
Module.preRun.push(function() {
  addRunDependency('sq-progress');
  FS.mkdirTree(sqProgressDir);
  FS.mount(IDBFS, {}, sqProgressDir);
  var load = function() {
    FS.syncfs(true, function(error) {
      if (error) console.error('saved progress could not be read: ' + error);
      removeRunDependency('sq-progress');
    });
  };
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('streetquake-progress', {ifAvailable: true}, function(lock) {
      Module.sqSaving.allowed = !!lock;
      load();
      if (lock) return new Promise(function() {});  // held until the tab closes
    }).catch(function(error) {
      console.error('no lock on the saved progress: ' + error);
      load();
    });
  } else {
    load();
  }
});

// After each save: one write to IndexedDB at a time, and one more if a save came in meanwhile.
Module.sqSaveProgress = function() {
  var s = Module.sqSaving;
  if (s.syncing) { s.again = true; return; }
  s.syncing = true;
  FS.syncfs(false, function(error) {
    s.syncing = false;
    if (error) console.error('saved progress could not be written: ' + error); else s.synced++;
    if (s.again) { s.again = false; Module.sqSaveProgress(); }
  });
};

// The browser's services for the game: a new tab for a link, the system's share sheet where the browser has
// one (false sends the game to its own "Share Via" panel), and the clipboard.
Module.sqOpen = function(address) {
  window.open(address, '_blank', 'noopener');
};
Module.sqShare = function(title, text) {
  var data = {title: title, text: text};
  if (!navigator.share || (navigator.canShare && !navigator.canShare(data))) return 0;
  navigator.share(data).catch(function(error) {
    if (error.name != 'AbortError') console.error('sharing failed: ' + error);
  });
  return 1;
};
// A buzz of `ms` milliseconds where the phone has a motor the page may use (not every browser lets it).
Module.sqVibrate = function(ms) {
  if (navigator.vibrate) navigator.vibrate(ms);
};
Module.sqCopy = function(text) {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(text).catch(function(error) {
    console.error('the clipboard refused the text: ' + error);
  });
  return 1;
};

Module.onRuntimeInitialized = function() {
  document.getElementById('loading').hidden = true;
};

// The game quit: back to the start screen, where a tap starts it again.
Module.sqEnded = function(code) {
  var ended = document.getElementById('ended');
  ended.hidden = false;
  ended.addEventListener('click', function() { location.reload(); });
  console.log('{"event":"page_ended","code":' + code + '}');
};

// The first tap: full screen and landscape on a phone (browsers allow both only from a tap).
(function() {
  var first = function() {
    window.removeEventListener('pointerdown', first, true);
    if (!matchMedia('(pointer: coarse)').matches) return;
    var page = document.documentElement;
    if (page.requestFullscreen && !document.fullscreenElement) {
      page.requestFullscreen({navigationUI: 'hide'}).then(function() {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function() {});
    }
  };
  window.addEventListener('pointerdown', first, true);
})();

// The browser's back button is the game's back key; the page stays.
(function() {
  history.pushState({streetquake: true}, '');
  window.addEventListener('popstate', function() {
    history.pushState({streetquake: true}, '');
    if (Module._sq_web_back) Module._sq_web_back();
  });
})();

// A page out of sight gets no frames, so the game cannot stop its sound itself: the page does, at once, and
// lets it out again on return (the game, seeing the focus gone, has paused the level by then).
document.addEventListener('visibilitychange', function() {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (!audio) return;
  if (document.hidden) audio.suspend(); else audio.resume();
});

if ('serviceWorker' in navigator && location.protocol != 'file:') {
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.log('no offline copy: ' + error);
    });
  });
}
