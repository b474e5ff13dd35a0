// The web build's figures, in headless Chromium on this machine: the size of what a visit
// downloads (raw and gzipped), the time from the page's start to the title's first frame
// (cold: a fresh browser profile, no service worker; warm: a second visit served by the service
// worker), and the main loop's time per frame while 100 contestants choose and run in the
// first countdown of autoplayed games (the frame bench_game's CountdownRun_GL draws on the
// desktop). Goals: wasm <= 1 MB gzipped, first frame <= 1.5 s cold, a countdown frame within
// 1.5 times the desktop GL build's main-thread time.
//
// Usage: node --experimental-websocket bench/bench_web.mjs [--page build-web/page] [--runs 5]
//          [--games 3]
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {startServer} from '../web/serve.mjs';
import {Browser, sleep} from '../web/test/Browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const root = fileURLToPath(new URL('..', import.meta.url));
const pageDir = option('--page', join(root, 'build-web', 'page'));
const runs = Number(option('--runs', 5));
const games = Number(option('--games', 3));

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.floor(q * (xs.length - 1))];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const phone = {width: 360, height: 640, scale: 2, mobile: true, touch: true};

function sizes() {
  console.log('size (raw, gzipped -9):');
  for (const file of ['tovrel.wasm', 'tovrel.data', 'tovrel.js']) {
    const bytes = readFileSync(join(pageDir, file));
    console.log(`  ${file.padEnd(12)} ${mb(bytes.length).padStart(9)}  ` +
                `${mb(gzipSync(bytes, {level: 9}).length).padStart(9)}`);
  }
}

async function firstFrame(page) {
  await page.waitFor('window.tovrelFirstFrameMs', {timeout: 60000});
  return page.eval('window.tovrelFirstFrameMs');
}

async function coldStarts(base) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await Browser.launch();
    const page = await browser.newPage(phone);
    await page.goto(base + '?nosw');
    times.push(await firstFrame(page));
    await browser.close();
  }
  return times;
}

async function warmStarts(base) {
  const browser = await Browser.launch();
  const page = await browser.newPage(phone);
  await page.goto(base);
  await firstFrame(page);
  await page.eval('navigator.serviceWorker.ready.then(() => true)');
  const times = [];
  for (let i = 0; i < runs; ++i) {
    await page.goto('about:blank');
    await page.goto(base);
    times.push(await firstFrame(page));
    if (!(await page.eval('!!navigator.serviceWorker.controller'))) {
      throw new Error('the warm visit was not served by the service worker');
    }
  }
  await browser.close();
  return times;
}

// Frame times of the first countdown of each game, 0.5 s to 3.5 s into it, when every one of the
// 100 contestants has drawn its delay and runs. Sampled in the page, once per animation frame.
async function countdownFrames(base) {
  const browser = await Browser.launch();
  const page = await browser.newPage(phone);
  await page.goto(base + '?nosw&autoplay=right&host-answers=video=1&clock=1700000000');
  await firstFrame(page);
  const samples = await page.eval(`new Promise((resolve) => {
    const kQuiz = 2, kFrame = 1 / 60, wanted = ${games};
    const out = [];
    let games = 0, inQuiz = -1, quizzes = 0, lastFrame = 0, lastState = 0;
    function look() {
      const state = Module._tovrel_quiz_state();
      const frames = Module._eng_loop_frames();
      if (frames !== lastFrame) {
        if (state === kQuiz && lastState !== kQuiz) { inQuiz = 0; quizzes += 1; }
        if (state === kQuiz && inQuiz >= 0) {
          inQuiz += (frames - lastFrame) * kFrame;
          if (quizzes === 1 && inQuiz >= 0.5 && inQuiz < 3.5) out.push(Module._eng_loop_last_frame_ms());
        }
        if (state !== kQuiz) inQuiz = -1;
        // A new game starts its quizzes from 1 again: the crowd is whole.
        if (state === 0 && lastState !== 0 && quizzes > 0) { games += 1; quizzes = 0; }
        lastFrame = frames;
        lastState = state;
      }
      if (games >= wanted) return resolve(out);
      requestAnimationFrame(look);
    }
    requestAnimationFrame(look);
  })`, 900000).catch(() => null);
  await browser.close();
  return samples;
}

sizes();
const server = await startServer(pageDir);
const base = `http://127.0.0.1:${server.address().port}/`;
try {
  const cold = await coldStarts(base);
  console.log(`first frame, cold (fresh profile, ${runs} runs): median ${median(cold).toFixed(0)} ms` +
              ` (${cold.map((t) => t.toFixed(0)).join(', ')})`);
  const warm = await warmStarts(base);
  console.log(`first frame, warm (service worker, ${runs} runs): median ${median(warm).toFixed(0)} ms` +
              ` (${warm.map((t) => t.toFixed(0)).join(', ')})`);
  const frames = await countdownFrames(base);
  if (frames && frames.length) {
    const us = frames.map((ms) => ms * 1000);
    console.log(`countdown frame, main loop (${frames.length} frames of ${games} games): ` +
                `median ${median(us).toFixed(0)} us, mean ` +
                `${(us.reduce((a, b) => a + b, 0) / us.length).toFixed(0)} us, ` +
                `p95 ${quantile(us, 0.95).toFixed(0)} us`);
  } else {
    console.log('countdown frame: no countdown was seen');
  }
} finally {
  server.close();
}
