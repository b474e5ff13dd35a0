// Headless Chromium driven through its DevTools protocol, over node's own WebSocket: launch it
// on a fresh profile (or a kept one), open a page, run script in it, send real touch, mouse and
// key input, take screenshots. No package beyond node and the browser itself.
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// The browser on PATH, or the one $CHROMIUM names.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch (err) {
      // not this one
    }
  }
  return null;
}

export class Browser {
  // profile: a directory kept between launches (a second visit), else a fresh one.
  static async launch({profile} = {}) {
    const exe = findChromium();
    if (!exe) throw new Error('no chromium on PATH (set CHROMIUM)');
    const dir = profile || mkdtempSync(join(tmpdir(), 'tovrel-browser-'));
    const args = [
      '--headless', '--no-first-run', '--no-default-browser-check',
      // A closed network: nothing of the browser's own reaches out.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-quic', '--disable-features=Translate,MediaRouter',
      // WebGL on the CPU, as a machine without a GPU has it.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=user-gesture-required',
      '--remote-debugging-port=0', `--user-data-dir=${dir}`, 'about:blank',
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root only
    const child = spawn(exe, args, {stdio: ['ignore', 'ignore', 'pipe']});
    const address = await new Promise((resolve, reject) => {
      let seen = '';
      const timer = setTimeout(() => reject(new Error('chromium did not start:\n' + seen)), 30000);
      child.stderr.on('data', (chunk) => {
        seen += chunk;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
        if (m) {
          clearTimeout(timer);
          resolve(m[1]);
        }
      });
      child.on('exit', (code) => reject(new Error(`chromium ended (${code}):\n${seen}`)));
    });
    const browser = new Browser(child, dir, !profile);
    await browser.connect(address);
    return browser;
  }

  constructor(child, dir, ownsDir) {
    this.child = child;
    this.dir = dir;
    this.ownsDir = ownsDir;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
  }

  connect(address) {
    this.socket = new WebSocket(address);
    this.socket.onmessage = (event) => this.receive(JSON.parse(event.data));
    return new Promise((resolve, reject) => {
      this.socket.onopen = resolve;
      this.socket.onerror = () => reject(new Error('cannot reach the DevTools socket'));
    });
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const {resolve, reject, method} = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listen of this.listeners) listen(message);
  }

  // No command waits forever: a page torn down under a command never answers it.
  send(method, params = {}, sessionId = undefined, timeout = 20000) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${method}: no answer in ${timeout} ms`));
      }, timeout);
      const settle = (fn) => (value) => {
        clearTimeout(timer);
        fn(value);
      };
      this.pending.set(id, {resolve: settle(resolve), reject: settle(reject), method});
    });
  }

  async newPage({width = 360, height = 640, scale = 1, mobile = false, touch = false} = {}) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.resize({width, height, scale, mobile, touch});
    return page;
  }

  async close() {
    try {
      await this.send('Browser.close', {}, undefined, 5000);
    } catch (err) {
      this.child.kill('SIGKILL');
    }
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      else this.child.on('exit', resolve);
    });
    if (this.ownsDir) rmSync(this.dir, {recursive: true, force: true});
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];  // {level, text} of every console message and uncaught exception
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.console.push({level: m.params.type, text});
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.console.push({level: 'error', text: d.exception?.description || d.text});
      } else if (m.method === 'Log.entryAdded') {
        const e = m.params.entry;
        this.console.push({level: e.level, text: e.text + (e.url ? ` (${e.url})` : '')});
      }
    });
  }

  send(method, params = {}, timeout = undefined) {
    return this.browser.send(method, params, this.sessionId, timeout);
  }

  async resize({width, height, scale = 1, mobile = false, touch = false}) {
    await this.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: scale, mobile});
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: touch, maxTouchPoints: 5});
    this.size = {width, height};
  }

  async goto(url) {
    await this.send('Page.navigate', {url});
  }

  async reload() {
    await this.send('Page.reload', {ignoreCache: false});
  }

  // The value of an expression in the page (promises are awaited, up to timeout ms).
  async eval(expression, timeout = undefined) {
    const r = await this.send('Runtime.evaluate',
                              {expression, awaitPromise: true, returnByValue: true}, timeout);
    if (r.exceptionDetails) {
      throw new Error(`in the page: ${r.exceptionDetails.exception?.description ||
                      r.exceptionDetails.text}`);
    }
    return r.result.value;
  }

  // Waits until the expression is true in the page.
  async waitFor(expression, {timeout = 30000, what = expression} = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let value = false;
      try {
        value = await this.eval(expression);
      } catch (err) {
        // the page is between documents
      }
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(100);
    }
  }

  // A real touch: started, held a moment and ended at (x, y) in CSS pixels of the page.
  async tap(x, y, id = 1) {
    const point = {x, y, id, radiusX: 4, radiusY: 4, force: 1};
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
    await sleep(80);
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  async click(x, y) {
    const base = {x, y, button: 'left', clickCount: 1};
    await this.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
    await this.send('Input.dispatchMouseEvent', {...base, type: 'mousePressed'});
    await sleep(60);
    await this.send('Input.dispatchMouseEvent', {...base, type: 'mouseReleased'});
  }

  async key(key, code, keyCode) {
    const base = {key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode};
    await this.send('Input.dispatchKeyEvent', {...base, type: 'rawKeyDown'});
    await sleep(40);
    await this.send('Input.dispatchKeyEvent', {...base, type: 'keyUp'});
  }

  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  // The page hidden and shown, as when the player switches to another tab or app and back: a
  // blank tab of the same window comes to the front, then this one again.
  async setHidden(hidden) {
    if (hidden) {
      const {targetId} = await this.browser.send('Target.createTarget',
                                                 {url: 'about:blank', newWindow: false});
      this.cover = targetId;
      await this.browser.send('Target.activateTarget', {targetId});
    } else {
      await this.send('Page.bringToFront');
      if (this.cover) await this.browser.send('Target.closeTarget', {targetId: this.cover});
      this.cover = null;
    }
    await this.waitFor(`document.visibilityState === '${hidden ? 'hidden' : 'visible'}'`);
  }
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
