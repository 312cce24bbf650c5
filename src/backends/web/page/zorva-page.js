// The page's side of the browser build: loading bar, the save folder in IndexedDB, the play
// button that unlocks sound, the back gesture, the goodbye page, offline files. The game
// calls the Module.zorva* functions; tests read window.zorva.
"use strict";
(function () {
  const SAVE_DIR = "/save";
  const LATER_PACKAGE = "more.js";
  const LATER_DATA = "more.data";
  const LATER_RETRY_MS = 2000;
  const VOICE_MODULE = "voice.js";
  const VOICE_WORKER = "voice-worker.js";
  const STORAGE_ANSWER_MS = 4000; // an IndexedDB that never answers counts as none
  const NOTICE_MS = 6000;
  const MAX_GAPS = 4000;
  let lastFrame = null;
  const $ = (id) => document.getElementById(id);

  const state = {
    log: [], // every line the game wrote
    storage: "pending", // "kept", or "unavailable" when progress cannot be kept
    syncs: 0, // copies of the save folder to IndexedDB finished
    firstFrame: null, // ms after navigation start
    laterData: false,
    laterDataFailed: 0, // fetches of the later data that failed (each tried again)
    ended: false,
    soundUnlocked: false,
    scenes: {}, // when each scene first showed, ms after navigation start
    frameGaps: [], // ms between the game's last frames
    drops: 0, // files dropped on the page and handed to the game
    frameWork: [], // ms the game's last frames took, with the work done after them
    voice: "pending", // the built-in voice's module: "ready", or "failed"
    voiceWorker: false, // whether the voice runs in a worker of its own
    resting: false, // nothing moves: the game's frames come on a slow timer until input
    rests: 0, // times the loop went to rest
    dump() { return JSON.parse(Module.UTF8ToString(Module._zorva_dump())); },
  };
  window.zorva = state;

  // ---- loading bar
  let waitingForLater = false;
  function showBar(fraction) { $("bar-fill").style.width = Math.round(fraction * 100) + "%"; }
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (m && Number(m[2]) > 0) showBar(Number(m[1]) / Number(m[2]));
  }

  // ---- the save folder
  let mounted = false, syncing = false, again = false, told = false;
  function storageLost(why) {
    state.storage = "unavailable";
    console.log("zorva: storage unavailable: " + why);
    if (told) return;
    told = true;
    const notice = $("notice");
    notice.textContent = "Your stars stay only while this page is open.";
    notice.classList.remove("hidden");
    setTimeout(() => notice.classList.add("hidden"), NOTICE_MS);
  }
  function mountSave() {
    const FS = Module.FS;
    FS.mkdir(SAVE_DIR);
    let idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) { storageLost("no IndexedDB"); return; }
    FS.mount(Module.IDBFS, {}, SAVE_DIR);
    Module.addRunDependency("zorva-save");
    let answered = false;
    const done = (err) => {
      if (answered) return;
      answered = true;
      if (err) {
        try { FS.unmount(SAVE_DIR); } catch (e) { /* already plain */ }
        storageLost(String(err && (err.message || err.name || err)));
      } else {
        mounted = true;
        state.storage = "kept";
        // The children's histories change beside the save: leaving the page keeps them too.
        document.addEventListener("visibilitychange", () => { if (document.hidden) syncSave(); });
        addEventListener("pagehide", syncSave);
        if (navigator.storage && navigator.storage.persist)
          navigator.storage.persist().catch(() => {});
      }
      Module.removeRunDependency("zorva-save");
    };
    setTimeout(() => done(new Error("IndexedDB did not answer")), STORAGE_ANSWER_MS);
    try { FS.syncfs(true, done); } catch (e) { done(e); }
  }
  function syncSave() {
    if (!mounted) return;
    if (syncing) { again = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) storageLost(String(err.message || err));
      else state.syncs++;
      if (again) { again = false; syncSave(); }
    });
  }

  // ---- the game's font for the page's own panels, from the data already loaded
  function pageFont() {
    try {
      const bytes = Module.FS.readFile("/data/fonts/Andika-Regular.ttf");
      const face = new FontFace("Andika", bytes);
      face.load().then((f) => document.fonts.add(f)).catch(() => {});
    } catch (e) { /* the fallback font reads as well */ }
  }

  // ---- after the first frame: the rest of the data, the play button, the back gesture
  function laterData() {
    const real = Module.removeRunDependency;
    Module.removeRunDependency = function (id) {
      real(id);
      if (String(id).indexOf("more.data") >= 0) {
        state.laterData = true;
        Module._zorva_later_data_loaded();
        if (waitingForLater) $("loading").classList.add("hidden");
        builtInVoice();
      }
    };
    fetchLaterData();
  }
  // The package's own loader throws from its request's error event, uncaught, and never
  // tries again (WebKit raises that event for a request cut by leaving the page, too). So
  // the page fetches the package's file itself, again after a while while the network is
  // gone, and hands the bytes to the loader through its getPreloadedPackage hook.
  function fetchLaterData() {
    showBar(0); // hidden now; if a level waits for this file, the bar shows how far it came
    fetch(LATER_DATA).then((response) => {
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      return readWithProgress(response);
    }).then((bytes) => {
      Module.getPreloadedPackage = (name) => {
        if (!String(name).endsWith(LATER_DATA)) return null;
        Module.getPreloadedPackage = null; // the loader keeps its own reference
        return bytes;
      };
      const script = document.createElement("script");
      script.src = LATER_PACKAGE;
      document.body.appendChild(script);
    }).catch((e) => {
      state.laterDataFailed++;
      console.log("zorva: " + LATER_DATA + ": " + e + "; trying again");
      setTimeout(fetchLaterData, LATER_RETRY_MS);
    });
  }
  // The bytes of a response, the loading bar following them (the length said is that of
  // what was sent, which may be compressed).
  async function readWithProgress(response) {
    const total = Number(response.headers.get("content-length")) || 0;
    if (!response.body || !total) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      showBar(Math.min(1, length / total));
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes.buffer;
  }
  // The voice for the words of teachers' lists, a module of its own after the data, run in a
  // worker (voice-worker.js) so that no word takes a frame: the game hands words over with
  // Module.zorvaVoice.hand and collects them with .collect. Where there are no workers, or
  // the worker cannot start, the module runs in the page as Module.zorvaVoice and the game
  // says each word between frames. The game waits while Module.zorvaVoice is not there.
  function builtInVoice() {
    if (typeof Worker !== "function") { voiceInPage(); return; }
    let worker;
    try { worker = new Worker(VOICE_WORKER); } catch (e) { voiceInPage(); return; }
    const said = new Map(); // by ticket, until the game collects it
    const away = new Set(); // tickets of the words with the worker
    const nothing = () => ({ rate: 0, samples: new Int16Array(0) });
    let next = 1, ready = false, gone = false;
    const failed = (why) => {
      if (gone) return;
      gone = true;
      console.log("zorva: voice worker: " + why);
      worker.terminate();
      if (!ready) { voiceInPage(); return; }
      // Words still with the worker come back empty: the game tells they were not said.
      for (const ticket of away) said.set(ticket, nothing());
      away.clear();
    };
    worker.onmessage = (e) => {
      const m = e.data;
      if (m.ready) {
        ready = true;
        Module.zorvaVoice = {
          hand(word) {
            const ticket = next++;
            if (gone) { said.set(ticket, nothing()); return ticket; }
            away.add(ticket);
            worker.postMessage({ ticket, word });
            return ticket;
          },
          collect(ticket) {
            const word = said.get(ticket);
            if (!word) return null;
            said.delete(ticket);
            return word;
          },
        };
        state.voice = "ready";
        state.voiceWorker = true;
      } else if (m.failed) {
        failed(m.failed);
      } else if (m.print !== undefined) {
        Module.print(m.print);
      } else if (m.printErr !== undefined) {
        Module.printErr(m.printErr);
      } else {
        away.delete(m.ticket);
        said.set(m.ticket, { rate: m.rate, samples: m.samples });
      }
    };
    worker.onerror = (e) => { e.preventDefault(); failed(e.message || "it stopped"); };
  }
  function voiceInPage() {
    const script = document.createElement("script");
    script.src = VOICE_MODULE;
    script.onload = () => ZorvaVoice({ print: Module.print, printErr: Module.printErr })
      .then((voice) => {
        if (!voice._zorva_voice_load()) throw new Error("the voice did not load");
        Module.zorvaVoice = voice;
        state.voice = "ready";
      })
      .catch((e) => { state.voice = "failed"; console.log("zorva: voice: " + e); });
    script.onerror = () => { state.voice = "failed"; };
    document.body.appendChild(script);
  }
  function firstFrame() {
    state.firstFrame = performance.now();
    performance.mark("zorva-first-frame");
    pageFont();
    $("loading").classList.add("hidden");
    $("play").classList.remove("hidden");
    history.replaceState({ zorva: "base" }, "");
    history.pushState({ zorva: "game" }, "");
    laterData();
  }
  window.addEventListener("popstate", () => {
    if (state.ended) return;
    // Stay on the page: the back gesture is the game's back key.
    history.pushState({ zorva: "game" }, "");
    Module._zorva_back();
  });

  function unlockSound() {
    if (state.soundUnlocked) return;
    state.soundUnlocked = true;
    $("play").classList.add("hidden");
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.resume) ctx.resume().catch(() => {});
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock &&
          screen.orientation.lock("landscape"))
        .catch(() => {});
    }
    $("canvas").focus();
  }
  $("play").addEventListener("click", unlockSound);
  // Any first tap or key unlocks sound too; the button is only the title's invitation.
  for (const type of ["touchend", "mouseup", "keyup"])
    document.addEventListener(type, () => { if (state.firstFrame !== null) unlockSound(); },
      { capture: true });
  $("play").addEventListener("touchend", (e) => { e.preventDefault(); unlockSound(); });

  // ---- a file dropped on the page: written into the in-memory file system, then handed to
  // the game as a drop on the window (the parents' corner makes a word list of it)
  const DROP_DIR = "/dropped";
  const MOST_DROP_BYTES = 64 * 1024 + 1; // a byte past the largest list, so the game says why
  let drops = 0;
  function dropFile(file) {
    if (state.firstFrame === null || state.ended) return;
    file.slice(0, MOST_DROP_BYTES).arrayBuffer().then((buffer) => {
      const FS = Module.FS;
      try { FS.mkdir(DROP_DIR); } catch (e) { /* made by an earlier drop */ }
      // A folder each, so the file keeps its own name: the list is named after it.
      const dir = DROP_DIR + "/" + (++drops);
      FS.mkdir(dir);
      const path = dir + "/" + (file.name.replace(/\//g, "_") || "list.txt");
      FS.writeFile(path, new Uint8Array(buffer));
      state.drops++;
      Module.ccall("zorva_drop", null, ["string"], [path]);
    }).catch((e) => console.log("zorva: the dropped file cannot be read: " + e));
  }
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    if (e.dataTransfer) e.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    for (const file of Array.from((e.dataTransfer && e.dataTransfer.files) || [])) dropFile(file);
  });

  function ended() {
    state.ended = true;
    $("canvas").classList.add("hidden");
    $("play").classList.add("hidden");
    $("bye").classList.remove("hidden");
  }
  $("again").addEventListener("click", () => location.replace(location.pathname));

  // Input wakes a resting game at once; the game sees the event itself through SDL.
  const wake = () => { if (state.resting && Module._zorva_wake) Module._zorva_wake(); };
  for (const type of ["pointerdown", "pointermove", "pointerup", "touchstart", "touchmove",
    "touchend", "mousedown", "mousemove", "mouseup", "keydown", "keyup", "wheel"])
    document.addEventListener(type, wake, { capture: true, passive: true });
  for (const type of ["resize", "focus", "fullscreenchange"])
    window.addEventListener(type, wake, { passive: true });
  document.addEventListener("visibilitychange", wake);

  // No zoom by double tap or pinch, no long-press menu.
  for (const type of ["contextmenu", "dblclick", "gesturestart", "selectstart"])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => { if (e.touches.length > 1) e.preventDefault(); },
    { passive: false });

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((e) => console.log("zorva: " + e));

  // ?lang=es plays every child in that language (a tag of letters, digits and '-' only;
  // one the game does not have plays English).
  const lang = new URLSearchParams(location.search).get("lang");
  window.Module = {
    arguments: lang && /^[a-z]{2,3}(-[A-Za-z0-9]{1,8}){0,3}$/.test(lang) ? ["--language", lang] : [],
    canvas: $("canvas"),
    preRun: [mountSave],
    setStatus,
    monitorRunDependencies() {},
    print(line) { state.log.push(line); console.log(line); },
    printErr(line) { state.log.push(line); console.warn(line); },
    zorvaFirstFrame: firstFrame,
    zorvaSync: syncSave,
    zorvaFrame(scene) {
      const now = performance.now();
      // A resting game's frames are far apart on purpose: no gap of play.
      if (lastFrame !== null && !state.resting) {
        state.frameGaps.push(now - lastFrame);
        if (state.frameGaps.length > MAX_GAPS) state.frameGaps.splice(0, MAX_GAPS / 2);
      }
      lastFrame = now;
      if (scene) state.scenes[scene] = now;
      if (scene && scene !== "TitleScene") $("play").classList.add("hidden");
    },
    zorvaFrameWork(ms) {
      state.frameWork.push(ms);
      if (state.frameWork.length > MAX_GAPS) state.frameWork.splice(0, MAX_GAPS / 2);
    },
    zorvaResting(on) {
      state.resting = !!on;
      if (on) state.rests++;
      lastFrame = null;
    },
    zorvaEnded: ended,
    zorvaWaiting(on) {
      waitingForLater = !!on && !state.laterData;
      $("loading").classList.toggle("waiting", waitingForLater);
      $("loading").classList.toggle("hidden", !waitingForLater);
    },
  };
})();
