// Serves build/web on a free local port and opens it in Debian's Chromium as a phone would: 390x844 CSS pixels at
// device scale 3, with touch (or, with `desktop`, as a 1280x720 desktop window with a mouse).
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');

const SITE = process.env.LUSTRA_WEB_DIR || path.join(__dirname, '..', '..', 'build', 'web');
const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

// This machine's address on its network, as a phone on the same network would open the page: a plain http page
// from there is no secure context. None when the machine has no such address.
function networkAddress() {
  const found = Object.values(os.networkInterfaces()).flat().find(a => a.family === 'IPv4' && !a.internal);
  return found ? found.address : null;
}

// Serves `server.site` (SITE at first; a test may serve another build from the same address later).
function serve(host) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(server.site, path.normalize(name));
    if (!file.startsWith(server.site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  server.site = SITE;
  return new Promise(resolve => server.listen(0, host, () => resolve(server)));
}

// This machine's network is closed: nothing that reaches out is started.
const CHROMIUM_ARGS = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--disable-gpu'];

// Options: `desktop`, `locale`, `viewport` (a phone's other size), and `network` to open the page from the machine's network address instead of
// 127.0.0.1.
async function openPhone(options = {}) {
  const host = options.network ? networkAddress() : '127.0.0.1';
  const server = await serve(host);
  const browser = await chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: CHROMIUM_ARGS});
  const context = await browser.newContext(options.desktop
    ? {viewport: {width: 1280, height: 720}, deviceScaleFactor: 1, locale: 'en-US'}
    : {viewport: options.viewport || {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
      locale: options.locale || 'en-US'});
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', e => problems.push(String(e)));
  const url = `http://${host}:${server.address().port}/index.html`;
  return {server, browser, context, page, url, problems,
    async close() {
      await browser.close();
      server.close();
    }};
}

// The game's own answers through the page (see app/web/WebProbe.cpp).
const probe = {
  frames: page => page.evaluate(() => Module.ccall('lustra_probe_frames', 'string', [], [])),
  shown: (page, name) => page.evaluate(n => Module.ccall('lustra_probe_shown', 'number', ['string'], [n]) === 1, name),
  // Where a button (by handler), an object (by name) or a board slot's piece (by index) is on the page, in CSS
  // pixels from the window's corner (the game's canvas may be turned, on a phone held on its side, and drawn with fewer pixels than the device's); null when it
  // is not shown.
  point: async (page, kind, arg) => {
    const at = await page.evaluate(([k, a]) => {
      const text = k === 'slot' ? Module.ccall('lustra_probe_slot', 'string', ['number'], [a])
        : Module.ccall('lustra_probe_' + k, 'string', ['string'], [a]);
      if (!text) return null;
      const ratio = Module.canvasRatio || window.devicePixelRatio;
      const [x, y] = text.split(' ').map(v => Number(v) / ratio);
      const box = Module.canvas.getBoundingClientRect(), turn = Module.pageTurn || 0;
      const [across, down] = turn === -90 ? [y, box.height - x] : turn === 90 ? [box.width - y, x] : [x, y];
      return {x: box.left + across, y: box.top + down};
    }, [kind, arg]);
    return at;
  },
  // The rectangle of the shown interface object of that name on the canvas, in CSS pixels of the canvas's own
  // sides: {left, top, right, bottom}; null when it is not shown.
  rect: async (page, name) => page.evaluate(n => {
    const text = Module.ccall('lustra_probe_rect', 'string', ['string'], [n]);
    if (!text) return null;
    const ratio = Module.canvasRatio || window.devicePixelRatio;
    const [left, top, right, bottom] = text.split(' ').map(v => Number(v) / ratio);
    return {left, top, right, bottom};
  }, name),
};

async function framesDrawn(page) {
  return Number((await probe.frames(page)).split(' ')[0]);
}

// Waits until the game runs and has drawn at least `count` frames.
async function waitForFrames(page, count) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, null,
    {timeout: 60000, polling: 50});
  await page.waitForFunction(n => Number(Module.ccall('lustra_probe_frames', 'string', [], []).split(' ')[0]) >= n,
    count, {timeout: 60000, polling: 50});
}

// Opens the page on a first visit whose store already holds `board` (the store's own lines, a returning player's),
// and waits until the game has drawn 60 frames.
async function startWithStore(t, board) {
  await t.context.addInitScript(b => {
    if (!localStorage.getItem('lustra.store')) localStorage.setItem('lustra.store', 'lustra-store 1\n' + b);
  }, board);
  await t.page.goto(t.url);
  await waitForFrames(t.page, 60);
}

function store(page) {
  return page.evaluate(() => {
    const text = localStorage.getItem('lustra.store');
    if (text === null) return null;
    const values = {};
    for (const line of text.split('\n').slice(1)) {
      const [key, kind, value] = line.split('\t');
      values[key] = kind === 's' ? value : Number(value);
    }
    return values;
  });
}

// A returning player is greeted by the daily reward, the offline earnings or the rate window: each is answered as
// a player would.
async function dismissWelcomes(page) {
  for (let round = 0; round < 4; ++round) {
    let tapped = false;
    for (const handler of ['DailyRewardManager.BtnReward', 'OfflineEarning.ClaimClick', 'MissionRewardAnime.UIHide',
      'Lustra.UIHide', 'LevelUpBonus.ClaimClick', 'RateUsManger.BtnNever']) {
      const at = await probe.point(page, 'button', handler);
      if (!at) continue;
      await page.touchscreen.tap(at.x, at.y);
      await page.waitForTimeout(2500);
      tapped = true;
    }
    if (!tapped) return;
  }
}

module.exports = {openPhone, probe, framesDrawn, waitForFrames, startWithStore, store, dismissWelcomes, networkAddress,
  SITE};
