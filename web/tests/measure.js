// Measures the browser build in headless Chromium on the phone viewport: the download's sizes (raw and gzip), page
// load to the first frame shown, the game's cost per frame (its update plus its canvas drawing) on a big board,
// the frames the plain floor draws a second in the same run, and the processor the browser spends on the big board
// left alone. node measure.js [RUNS]
// With the folders of built pages after RUNS (node measure.js 1 build/web-before build/web), the big board of each
// is measured in turns, twice, each against the floor measured right after it: a before and an after in one run.
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const h = require('./harness.js');
const {BIG_BOARD} = require('./boards.js');

function sizes() {
  const rows = [];
  for (const name of ['index.html', 'lustra.js', 'lustra.wasm', 'lustra-first.data', 'lustra-rest.data']) {
    if (!fs.existsSync(path.join(h.SITE, name))) continue;
    const bytes = fs.readFileSync(path.join(h.SITE, name));
    rows.push({name, raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length});
  }
  return rows;
}

// Processor seconds (user and system) spent so far by this process's descendants: the browser's processes, in
// all (`total`) and by Chromium's kind of process (`renderer`, `gpu-process`, `utility`, `browser` for the main one).
function browserSeconds() {
  const kinds = {};
  const total = browserSecondsBy((pid, seconds) => {
    let kind = 'browser';
    try {
      const found = /--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
      if (found) kind = found[1];
    } catch (e) {
      // gone while read
    }
    kinds[kind] = (kinds[kind] || 0) + seconds;
  });
  return Object.assign(new Number(total), {kinds});
}

function browserSecondsBy(each) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');  // from the state on
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12])});
    } catch (e) {
      // gone while listed
    }
  }
  let ticks = 0;
  const walk = pid => (children.get(pid) || []).forEach(c => {
    ticks += c.ticks;
    each(c.pid, c.ticks / 100);
    walk(c.pid);
  });
  walk(process.pid);
  return ticks / 100;  // USER_HZ
}

// Waits while a player's pointer moves over the game without pressing: a game in play, which the page steps at the
// full rate (left alone it steps at half the rate after a few seconds).
async function played(page, ms) {
  const end = Date.now() + ms;
  for (let i = 0; Date.now() < end; ++i) {
    await page.mouse.move(100 + (i % 2) * 20, 400);
    await page.waitForTimeout(Math.min(250, Math.max(0, end - Date.now())));
  }
}

const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function loadTimes(runs) {
  const shown = [], drawn = [];
  for (let i = 0; i < runs; ++i) {
    const t = await h.openPhone();
    await t.page.goto(t.url);
    await t.page.waitForFunction(() => window.Module && Module.firstFrameShownAt !== undefined, null,
      {timeout: 60000, polling: 10});
    shown.push(await t.page.evaluate(() => Module.firstFrameShownAt));
    drawn.push(Number((await h.probe.frames(t.page)).split(' ')[3]));
    await t.close();
  }
  return {shown: median(shown), drawn: median(drawn)};
}

// The processor the whole browser spends on a board nobody touches, once it is left alone for good (past the few
// seconds after which the page steps at half the rate).
async function leftAlone(page, metrics, seconds) {
  await page.waitForTimeout(6000);
  const idleFrames = (await h.probe.frames(page)).split(' ').map(Number);
  const cpuBefore = browserSeconds(), idleStart = Date.now(), metricsBefore = await metrics();
  await page.waitForTimeout(seconds * 1000);
  const cpuAfter = browserSeconds(), idleSeconds = (Date.now() - idleStart) / 1000, metricsAfter = await metrics();
  const idle = {share: (cpuAfter - cpuBefore) / idleSeconds, kinds: {}, page: {}};
  for (const kind of Object.keys(cpuAfter.kinds))
    idle.kinds[kind] = (cpuAfter.kinds[kind] - (cpuBefore.kinds[kind] || 0)) / idleSeconds;
  // The page's own thread as Chromium counts it: its tasks, and of them scripts, style and layout, and painting.
  for (const name of ['TaskDuration', 'ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration'])
    idle.page[name] = (metricsAfter[name] - metricsBefore[name]) / idleSeconds;
  const end = (await h.probe.frames(page)).split(' ').map(Number);
  idle.drawnPerSecond = (end[4] - idleFrames[4]) / idleSeconds;
  idle.framesPerSecond = (end[0] - idleFrames[0]) / idleSeconds;
  // The canvas's pixels a CSS pixel: lowered when start-up frames came late, and the board's cost goes with it.
  idle.ratio = await page.evaluate(() => Module.canvasRatio || window.devicePixelRatio);
  return idle;
}

async function frameCost(seconds, site) {
  const t = await h.openPhone();
  if (site) t.server.site = path.resolve(site);
  await h.startWithStore(t, BIG_BOARD);
  await t.page.waitForTimeout(3000);  // past the start-up
  await h.dismissWelcomes(t.page);
  await played(t.page, 2000);
  const before = (await h.probe.frames(t.page)).split(' ').map(Number);
  const start = Date.now();
  await played(t.page, seconds * 1000);
  const after = (await h.probe.frames(t.page)).split(' ').map(Number);
  const elapsed = (Date.now() - start) / 1000;
  const frames = after[0] - before[0];
  // Then the board is left alone: the processor the whole browser spends on it.
  const cdp = await t.context.newCDPSession(t.page);
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map(m => [m.name, m.value]));
  const idle = await leftAlone(t.page, metrics, seconds);
  // Then every frame drawn whole, as the floor draws its frames: frames a second that each cost a whole drawing.
  await t.page.evaluate(() => { Module.drawEveryFrame = true; });
  await played(t.page, 1000);
  const wholeStart = Date.now(), wholeBefore = (await h.probe.frames(t.page)).split(' ').map(Number);
  await played(t.page, seconds * 1000);
  const wholeAfter = (await h.probe.frames(t.page)).split(' ').map(Number);
  const wholeElapsed = (Date.now() - wholeStart) / 1000;
  const whole = {framesPerSecond: (wholeAfter[0] - wholeBefore[0]) / wholeElapsed,
    drawnPerSecond: (wholeAfter[4] - wholeBefore[4]) / wholeElapsed};
  // Then the processor slowed fourfold, as on a slow phone: drawn frames come late, and the page draws its canvas
  // with fewer pixels.
  const ratioBefore = await t.page.evaluate(() => Module.canvasRatio || window.devicePixelRatio);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const slowBefore = (await h.probe.frames(t.page)).split(' ').map(Number);
  await played(t.page, 2 * seconds * 1000);
  const slowAfter = (await h.probe.frames(t.page)).split(' ').map(Number);
  const slow = {ratioBefore, ratioAfter: await t.page.evaluate(() => Module.canvasRatio || window.devicePixelRatio),
    width: await t.page.evaluate(() => Module.canvas.width), drawnPerSecond: (slowAfter[4] - slowBefore[4]) / (2 * seconds)};
  // And a board left alone on that slow processor, drawn only where it changed again.
  await t.page.evaluate(() => { Module.drawEveryFrame = false; });
  slow.idle = await leftAlone(t.page, metrics, seconds);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await t.close();
  return {framesPerSecond: frames / elapsed, drawnPerSecond: (after[4] - before[4]) / elapsed,
    busyMs: (after[1] - before[1]) / frames, worstMs: after[2], idle, whole, slow};
}

// The floor: what the same browser draws a second on a plain canvas of the same size, one frame being the
// main backdrop and forty 180-pixel jewels, with no game around it.
async function floorFrames(seconds) {
  const t = await h.openPhone();
  await t.page.goto(t.url);
  await h.waitForFrames(t.page, 10);
  const rate = await t.page.evaluate(async ms => {
    Module.pauseMainLoop();
    const canvas = Module.canvas, c = canvas.getContext('2d', {alpha: false});
    const picture = name => createImageBitmap(new Blob([FS.readFile(`/assets/pictures/${name}.png`)]));
    const backdrop = await picture('bg_main'), jewel = await picture('jewel_10');
    return new Promise(done => {
      let frames = 0;
      const start = performance.now();
      const step = () => {
        c.drawImage(backdrop, 0, 0, canvas.width, canvas.height);
        for (let i = 0; i < 40; ++i) c.drawImage(jewel, (i % 5) * 220, Math.floor(i / 5) * 300, 180, 180);
        ++frames;
        if (performance.now() - start < ms) requestAnimationFrame(step);
        else done(1000 * frames / (performance.now() - start));
      };
      requestAnimationFrame(step);
    });
  }, seconds * 1000);
  await t.close();
  return rate;
}

function report(cost, floor, prefix = '') {
  console.log(`${prefix}big board: ${cost.framesPerSecond.toFixed(1)} frames a second (${cost.drawnPerSecond.toFixed(1)} of` +
    ` them drawn), ${cost.busyMs.toFixed(2)} ms a frame on average (worst frame of the run ${cost.worstMs.toFixed(1)}` +
    ' ms)');
  console.log(`${prefix}floor: ${floor.toFixed(1)} frames a second; the big board at ` +
    `${(cost.framesPerSecond / floor).toFixed(2)} of it`);
  console.log(`${prefix}big board left alone: ${(100 * cost.idle.share).toFixed(1)} % of a core for the whole browser, ` +
    `${cost.idle.framesPerSecond.toFixed(1)} frames a second, ${cost.idle.drawnPerSecond.toFixed(1)} drawn ` +
    `(canvas at ${cost.idle.ratio.toFixed(2)} pixels a CSS pixel)`);
  const kinds = Object.entries(cost.idle.kinds).map(([k, v]) => `${k} ${(100 * v).toFixed(1)} %`).join(', ');
  const page = Object.entries(cost.idle.page).map(([k, v]) => `${k} ${(100 * v).toFixed(1)} %`).join(', ');
  console.log(`${prefix}  by process: ${kinds}; the page's thread: ${page}`);
  console.log(`${prefix}big board, every frame drawn whole: ${cost.whole.framesPerSecond.toFixed(1)} frames a second ` +
    `(${cost.whole.drawnPerSecond.toFixed(1)} drawn), ${(cost.whole.drawnPerSecond / floor).toFixed(2)} of the floor`);
  console.log(`${prefix}processor slowed 4 times: canvas pixels a CSS pixel ${cost.slow.ratioBefore.toFixed(2)} -> ` +
    `${cost.slow.ratioAfter.toFixed(2)} (canvas ${cost.slow.width} wide), ${cost.slow.drawnPerSecond.toFixed(1)} ` +
    'frames drawn a second');
  console.log(`${prefix}  left alone there: ${(100 * cost.slow.idle.share).toFixed(1)} % of a core, ` +
    `${cost.slow.idle.framesPerSecond.toFixed(1)} frames a second, ${cost.slow.idle.drawnPerSecond.toFixed(1)} drawn`);
}

(async () => {
  const runs = Number(process.argv[2] || 5);
  const sites = process.argv.slice(3);
  if (sites.length > 0) {
    for (let round = 1; round <= 2; ++round)
      for (const site of sites) report(await frameCost(10, site), await floorFrames(5), `${site} (${round}): `);
    return;
  }
  const files = sizes();
  for (const f of files) console.log(`${f.name}: ${(f.raw / 1e6).toFixed(2)} MB, gzip ${(f.gzip / 1e6).toFixed(2)} MB`);
  const total = files.reduce((sum, f) => sum + f.gzip, 0);
  console.log(`all: gzip ${(total / 1e6).toFixed(2)} MB`);
  const load = await loadTimes(runs);
  console.log(`page load to first frame drawn: ${load.drawn.toFixed(0)} ms, shown whole: ${load.shown.toFixed(0)} ms` +
    ` (median of ${runs})`);
  report(await frameCost(10), await floorFrames(5));
})();
