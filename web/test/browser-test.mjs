// The web build played in headless Chromium, as a player on a phone would: the page loads and
// shows the title, fitted at 9:16 at phone, desktop and sideways sizes; real touches (and the
// mouse) go through the start-up popups and into a game; the browser's back and Escape are the
// back key; a game played by autoplay (from the address), hidden and shown on the way, is saved
// in the browser's storage and found again after a reload; a damaged save is moved aside; the
// page plays offline from its service worker; the console stays free of errors. Each screen is checked against the game's own
// gallery picture of it (the nearest of all gallery pictures must be the expected one).
//
// Usage: node --experimental-websocket web/test/browser-test.mjs --page DIR --native BUILD
//          [--shots DIR]
//   --page    the built page (build-web/page)
//   --native  a desktop build: its gallery gives the expected screens, savedump reads the save
//   --shots   keeps the screenshots there
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {startServer} from '../serve.mjs';
import {Browser, sleep} from './Browser.mjs';
import {cells, decodePng, distance, variety} from './Picture.mjs';

const kDesign = {width: 540, height: 960};
const kSaveKey = '/save/uTovrel.100';

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
const pageDir = option('--page');
const nativeDir = option('--native');
const shotsDir = option('--shots');
if (!pageDir || !nativeDir) {
  console.error('usage: browser-test.mjs --page DIR --native BUILD [--shots DIR]');
  process.exit(2);
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
  return ok;
}

// --- The expected screens: the desktop build's gallery ----------------------------------------

const galleryDir = mkdtempSync(join(tmpdir(), 'tovrel-gallery-'));
execFileSync(join(nativeDir, 'src', 'tovrel'), ['--gallery', galleryDir], {stdio: 'ignore'});
const gallery = readdirSync(galleryDir)
                    .filter((f) => f.endsWith('.png'))
                    .map((f) => ({name: f.replace(/\.png$/, ''),
                                  picture: decodePng(readFileSync(join(galleryDir, f))),
                                  grids: new Map()}));

// The part of a screen compared, in design points from the top left; the whole by default.
const kWhole = {x: 0, y: 0, w: kDesign.width, h: kDesign.height};

function galleryGrid(entry, region) {
  const key = JSON.stringify(region);
  if (!entry.grids.has(key)) {
    const sx = entry.picture.width / kDesign.width, sy = entry.picture.height / kDesign.height;
    entry.grids.set(key, cells(entry.picture, {x: region.x * sx, y: region.y * sy,
                                               w: region.w * sx, h: region.h * sy}));
  }
  return entry.grids.get(key);
}

async function canvasRect(page) {
  return page.eval(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
                             return {x: r.left, y: r.top, w: r.width, h: r.height,
                                     scale: devicePixelRatio}; })()`);
}

let shotNumber = 0;
// The gallery picture nearest to what the canvas shows now, within region.
async function nearestScreen(page, label, region) {
  const png = await page.screenshot();
  if (shotsDir) {
    writeFileSync(join(shotsDir, `${String(++shotNumber).padStart(3, '0')}-${label}.png`), png);
  }
  const r = await canvasRect(page);
  const sx = (r.w * r.scale) / kDesign.width, sy = (r.h * r.scale) / kDesign.height;
  const grid = cells(decodePng(png), {x: r.x * r.scale + region.x * sx,
                                      y: r.y * r.scale + region.y * sy,
                                      w: region.w * sx, h: region.h * sy});
  let best = {name: 'none', d: Infinity};
  for (const g of gallery) {
    const d = distance(grid, galleryGrid(g, region));
    if (d < best.d) best = {name: g.name, d};
  }
  return {...best, grid, variety: variety(grid)};
}

// Waits (up to timeout) for the canvas to show a screen whose nearest picture matches pattern
// and to hold still (a popup that has finished opening takes touches; one opening does not).
// A screen whose room is drawn at random is compared by the part the room leaves alone; a
// game never holds still.
async function expectScreen(page, pattern, label,
                            {timeout = 15000, region = kWhole, still = true} = {}) {
  const end = Date.now() + timeout;
  let seen, before = null;
  for (;;) {
    seen = await nearestScreen(page, label, region);
    const matches = pattern.test(seen.name) && seen.variety > 8;
    if (matches && (!still || (before && distance(before, seen.grid) < 1.5))) break;
    before = matches ? seen.grid : null;
    if (Date.now() > end) break;
    await sleep(300);
  }
  return check(pattern.test(seen.name) && seen.variety > 8,
               `${label}: the screen is ${seen.name} (distance ${seen.d.toFixed(1)}, ` +
               `${seen.variety} colours)`);
}

// The main menu's three buttons under the crowd (랭킹, 캐릭터, 기록).
const kMenuButtons = {x: 20, y: 780, w: 500, h: 70};

// A real touch at a point of the design (540 x 960, from the top left).
async function tapDesign(page, x, y) {
  const r = await canvasRect(page);
  await page.tap(r.x + (x * r.w) / kDesign.width, r.y + (y * r.h) / kDesign.height);
}

// What the browser's storage holds of the save, as the game's own reader prints it.
async function storedSave(page) {
  const bytes = await page.eval(`new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('${kSaveKey}');
      get.onsuccess = () => { db.close(); resolve(get.result ? Array.from(get.result.contents)
                                                             : null); };
      get.onerror = () => resolve(null);
    };
  })`);
  if (!bytes) return null;
  const file = join(galleryDir, 'stored-save');
  writeFileSync(file, Buffer.from(bytes));
  const text = execFileSync(join(nativeDir, 'tools', 'savedump', 'savedump'), [file],
                            {encoding: 'utf8'});
  const number = (re) => Number((re.exec(text) || [])[1]);
  return {level: number(/level (-?\d+)/), launches: number(/launches (-?\d+)/),
          games: number(/games (-?\d+)/), won: number(/won (-?\d+)/), text};
}

async function firstFrame(page, what, timeout = 30000) {
  return page.waitFor('window.tovrelFirstFrameMs', {timeout, what});
}

// --- The run -----------------------------------------------------------------------------------

if (shotsDir) mkdirSync(shotsDir, {recursive: true});
const server = await startServer(pageDir);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch();
try {
  // A phone: 360 x 640 CSS pixels at twice the density, touch only.
  const page = await browser.newPage({width: 360, height: 640, scale: 2, mobile: true,
                                      touch: true});
  await page.goto(base);
  await firstFrame(page, 'the title\'s first frame');
  await expectScreen(page, /^intro$/, 'title', {still: false});  // it stays two seconds
  const rect = await canvasRect(page);
  check(Math.abs(rect.w / rect.h - 9 / 16) < 0.01, `the canvas is 9:16 (${rect.w} x ${rect.h})`);
  check(await page.eval(`document.getElementById('canvas').width`) === rect.w * rect.scale,
        'the canvas draws at the screen\'s pixel density');

  // A desktop window and a phone turned sideways: still 9:16, letterboxed, sharp.
  for (const size of [{width: 1280, height: 800, scale: 1}, {width: 640, height: 360, scale: 3,
                                                              mobile: true, touch: true}]) {
    await page.resize(size);
    await sleep(300);
    const fitted = await canvasRect(page);
    const backing = await page.eval(`[canvas.width, canvas.height]`);
    check(Math.abs(fitted.h - size.height) <= 1 && Math.abs(fitted.w / fitted.h - 9 / 16) < 0.01 &&
          Math.abs(fitted.x + fitted.w / 2 - size.width / 2) <= 1 &&
          Math.abs(backing[0] - fitted.w * size.scale) <= 1,
          `${size.width} x ${size.height} at ${size.scale}x: the canvas is ${fitted.w} x ` +
          `${fitted.h}, centred, drawn at ${backing[0]} x ${backing[1]}`);
    // The title moves on to the welcome popup by itself after two seconds.
    await expectScreen(page, /^(intro|menu-first-run-welcome)$/,
                       `the screen at ${size.width} x ${size.height}`);
  }
  await page.resize({width: 360, height: 640, scale: 2, mobile: true, touch: true});

  // Through the start-up popups by touch, and by the mouse (one finger).
  await tapDesign(page, 270, 480);
  await expectScreen(page, /^(menu-first-run-welcome|popup-01-welcome)$/, 'welcome popup');
  await tapDesign(page, 270, 588);  // 확인
  await expectScreen(page, /(starting|start)-character/, 'starting character popup');
  await tapDesign(page, 270, 588);  // 확인
  await expectScreen(page, /new-characters/, 'new characters popup');
  const r = await canvasRect(page);
  await page.click(r.x + (270 * r.w) / kDesign.width, r.y + (588 * r.h) / kDesign.height);
  await expectScreen(page, /^menu$/, 'main menu', {timeout: 20000, region: kMenuButtons});

  // The browser's back opens the quit question; Escape leaves the popup again.
  await page.eval('history.back()');
  await expectScreen(page, /quit/, 'back: the quit question');
  await page.key('Escape', 'Escape', 27);
  await expectScreen(page, /^menu$/, 'Escape: back to the main menu', {region: kMenuButtons});

  // Into a game by touch.
  await tapDesign(page, 270, 605);  // 게임 시작
  await expectScreen(page, /^game-/, 'a game', {timeout: 20000, still: false});
  await page.eval('Module.whenSaved()');
  const afterTouches = await storedSave(page);
  check(afterTouches && afterTouches.launches === 1, 'the save is in the browser\'s storage');

  // A game played by autoplay, from the address; then the page reloaded.
  await page.goto(base + '?autoplay=right&host-answers=video=1');
  await firstFrame(page, 'the autoplayed page');
  // Hidden a while in the middle of it (the app in the background) and shown again: the game
  // goes on from where it was to its win.
  await sleep(12000);
  await page.setHidden(true);
  await sleep(3000);
  await page.setHidden(false);
  let save = null;
  for (const end = Date.now() + 240000; Date.now() < end; await sleep(2000)) {
    save = await storedSave(page);
    if (save && save.won >= 1) break;
  }
  check(save && save.won >= 1 && save.level >= 2,
        `autoplay won a game and it was saved (level ${save && save.level})`);
  await page.goto(base);
  await firstFrame(page, 'the reloaded page');
  await sleep(1500);
  await page.eval('Module.whenSaved()');
  const reloaded = await storedSave(page);
  check(reloaded && reloaded.level === save.level && reloaded.launches === save.launches + 1,
        `after the reload the save was found: level ${reloaded && reloaded.level}, ` +
        `launch ${reloaded && reloaded.launches}`);

  // A damaged record in the storage is moved aside and said once, as on the desktop; the game
  // starts from what could be read and writes a whole record back.
  await page.goto(base + 'privacy.html');  // the origin's storage, with no game running
  await page.waitFor(`document.readyState === 'complete'`);
  await page.eval(`new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const put = store.put({timestamp: new Date(), mode: 33188,
                             contents: new Uint8Array(700).fill(7)}, '${kSaveKey}');
      put.onsuccess = () => { db.close(); resolve(true); };
      put.onerror = () => reject(put.error);
    };
    open.onerror = () => reject(open.error);
  })`);
  const warningsBefore = page.console.filter((m) => /damaged/.test(m.text)).length;
  await page.goto(base);
  await firstFrame(page, 'the page with a damaged save');
  await sleep(1000);
  await page.eval('Module.whenSaved()');
  const said = page.console.filter((m) => /damaged/.test(m.text)).length - warningsBefore;
  const kept = await page.eval(`new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA')
                      .getAllKeys();
      get.onsuccess = () => { open.result.close(); resolve(get.result); };
    };
  })`);
  const repaired = await storedSave(page);
  check(said === 1 && kept.includes(kSaveKey + '.damaged') && repaired &&
        /2816 bytes/.test(repaired.text),
        `a damaged save is moved aside (${kept.filter((k) => /uTovrel/.test(k)).join(', ')}), ` +
        `said ${said} time(s), and a whole record written`);

  // Offline: the service worker has the page, the game and its data.
  await page.eval('navigator.serviceWorker.ready.then(() => true)');
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions',
                  {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await page.reload();
  await firstFrame(page, 'the offline page');
  check(await page.eval('!!navigator.serviceWorker.controller'),
        'offline: the page came from the service worker');
  // (Chromium answers no screenshot while offline once the page's metrics have changed: the
  // network comes back before the picture is taken; the page was loaded and started offline.)
  await page.send('Network.emulateNetworkConditions',
                  {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await expectScreen(page, /^intro$/, 'offline: the title', {still: false});

  const errors = page.console.filter((m) => m.level === 'error');
  check(errors.length === 0, `the console has no errors${errors.length ? ':\n  ' +
        errors.map((e) => e.text).join('\n  ') : ''}`);
} catch (err) {
  check(false, err.stack || String(err));
} finally {
  await browser.close();
  server.close();
  rmSync(galleryDir, {recursive: true, force: true});
}
console.log(failures ? `browser test: ${failures} failed` : 'browser test: all passed');
process.exit(failures ? 1 : 0);
