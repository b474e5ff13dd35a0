// The page around the game: it starts the game with the options of its address, fits the canvas
// to the screen at 9:16, turns the browser's back into the game's back key, starts the audio at
// the first touch, tells the game when the page is hidden or shown, and does for the game's host
// what a browser can (tovrelPage: share, vibrate, open links).
//
// [SECTION] Options from the address
// [SECTION] Fitting the canvas
// [SECTION] The module
// [SECTION] Back, audio, visibility
// [SECTION] What the host asks of the page
// [SECTION] Installing and offline
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.search);

  // [SECTION] Options from the address ----------------------------------------------------------

  // ?autoplay=right plays from the title on; ?host-answers=video=1 scripts the host; ?clock=EPOCH
  // fixes the wall clock. Nothing else of the address reaches the game.
  const kPassedOptions = ['autoplay', 'host-answers', 'clock'];
  // The writable directory the save is kept in (the storage script mounts it).
  const args = ['--data-dir', '/save'];
  for (const name of kPassedOptions) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  }

  // [SECTION] Fitting the canvas ----------------------------------------------------------------

  // The largest 9:16 box the window holds, centred, in whole CSS pixels. The game's window
  // follows the canvas's CSS size and draws it at devicePixelRatio, so it stays sharp.
  function fit() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const width = Math.max(1, Math.floor(Math.min(w, (h * 9) / 16)));
    const height = Math.max(1, Math.floor((width * 16) / 9));
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }
  // Registered before the game's own resize handler, so it reads the new size.
  window.addEventListener('resize', fit);
  if (screen.orientation) screen.orientation.addEventListener('change', fit);
  fit();

  // [SECTION] The module ------------------------------------------------------------------------

  let started = false;
  const Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      if (started) return;
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      status.textContent = m ? '불러오는 중… ' + Math.floor((100 * m[1]) / m[2]) + '%'
                             : '불러오는 중…';
    },
    // The page's benchmark reads these marks: the game's code and data are in, its first frame.
    onRuntimeInitialized: () => performance.mark('tovrel-ready'),
    onFirstFrame: () => {
      started = true;
      status.hidden = true;
      performance.mark('tovrel-first-frame');
      window.tovrelFirstFrameMs = performance.now();
    },
    onAbort: () => {
      status.hidden = false;
      status.textContent = '게임을 시작하지 못했습니다. 새로 고쳐 주세요.';
    },
  };
  window.Module = Module;

  // [SECTION] Back, audio, visibility -----------------------------------------------------------

  // One history entry of the page's own: the browser's back takes it and the game hears its
  // back key. Browsers only keep an entry made after the player has touched the page, so it is
  // made (again) at the next touch or key.
  let backArmed = false;
  function armBack() {
    if (backArmed) return;
    backArmed = true;
    history.pushState({tovrel: true}, '');
  }
  window.addEventListener('popstate', () => {
    backArmed = false;
    if (Module.calledRun) Module._eng_page_back();
  });

  // Browsers start audio only after a touch: the game's audio context resumes at the first one.
  function resumeAudio() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
      sdl.audioContext.resume();
    }
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, () => {
      armBack();
      resumeAudio();
    }, {capture: true});
  }

  // Hidden is the app's background (the save is written through then), shown its foreground.
  function hidden() {
    if (Module.calledRun) Module._eng_page_hidden();
  }
  function shown() {
    if (Module.calledRun) Module._eng_page_shown();
  }
  document.addEventListener('visibilitychange', () => (document.hidden ? hidden() : shown()));
  window.addEventListener('pagehide', hidden);
  window.addEventListener('pageshow', (event) => {
    if (event.persisted) shown();
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // [SECTION] What the host asks of the page ----------------------------------------------------

  const kLinks = [
    'https://play.google.com/store/apps/details?id=com.zorvlib.tovrel',  // the store page
    'privacy.html',
  ];
  const kShareText = '100명 중 마지막 한 사람이 살아남는 OX 퀴즈, 보르밀 토브렐';

  function gameAddress() {
    return location.origin + location.pathname;
  }

  // Said on the game's screen, on its main loop.
  function tell(text) {
    if (Module.ccall) Module.ccall('tovrel_page_tell', null, ['string'], [text]);
  }

  function copyAddress() {
    const address = gameAddress();
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      tell('게임 주소: ' + address);
      return;
    }
    navigator.clipboard.writeText(address).then(() => tell('게임 주소를 복사했습니다'),
                                                () => tell('게임 주소: ' + address));
  }

  window.tovrelPage = {
    share() {
      const data = {title: document.title, text: kShareText, url: gameAddress()};
      if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        // A share the player closes is not a failure; one the browser refuses is copied instead.
        navigator.share(data).catch((err) => {
          if (err && err.name !== 'AbortError') copyAddress();
        });
        return;
      }
      copyAddress();
    },
    vibrate(milliseconds) {
      if (navigator.vibrate) navigator.vibrate(milliseconds);
    },
    open(link) {
      if (!kLinks[link]) return;
      const page = window.open(kLinks[link], '_blank');
      if (page) {
        page.opener = null;  // the opened page cannot reach back into the game's
      } else {
        tell('새 창을 열 수 없습니다');
      }
    },
  };

  // [SECTION] Installing and offline ------------------------------------------------------------

  // ?nosw runs without the worker (the page's benchmark measures a cold start with it).
  if ('serviceWorker' in navigator && !params.has('nosw')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((err) => {
        console.warn('tovrel: offline play is not available here (' + err + ')');
      });
    });
  }
})();
