// Where the browser's processor goes while the big board is left alone: Chromium's own trace of a few seconds,
// summed by process and thread (the processor time of events not inside another event on the same thread) and,
// on each busy thread, by event (inclusive, with the count a drawn frame). node trace.js [SECONDS] [--keep FILE]
const fs = require('fs');
const h = require('./harness.js');
const {BIG_BOARD} = require('./boards.js');

const CATEGORIES = process.env.TRACE_CATEGORIES ? process.env.TRACE_CATEGORIES.split(',') : ['cc', 'viz', 'gpu', 'blink', 'toplevel', 'benchmark', 'v8', 'skia', '__metadata',
  'disabled-by-default-devtools.timeline', 'disabled-by-default-viz.quads', 'disabled-by-default-cc.debug',
  'disabled-by-default-skia', 'disabled-by-default-gpu.service'];

function summarise(events, seconds, drawn) {
  const names = new Map();  // "pid/tid" -> thread name
  const processes = new Map();
  for (const e of events) {
    if (e.ph !== 'M') continue;
    if (e.name === 'thread_name') names.set(`${e.pid}/${e.tid}`, e.args.name);
    if (e.name === 'process_name') processes.set(e.pid, e.args.name);
  }
  // Complete events only ('X'), with their thread time when the trace has it, else wall time.
  const byThread = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || e.dur === undefined) continue;
    const key = `${e.pid}/${e.tid}`;
    if (!byThread.has(key)) byThread.set(key, []);
    byThread.get(key).push(e);
  }
  const rows = [];
  for (const [key, list] of byThread) {
    list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    let top = 0, end = -1;
    const perName = new Map();
    const stack = [];
    for (const e of list) {
      const time = e.tdur !== undefined ? e.tdur : e.dur;
      while (stack.length && stack[stack.length - 1] <= e.ts) stack.pop();
      if (e.ts >= end) {
        top += time;
        end = e.ts + e.dur;
      }
      // Inclusive time a name, counted once where it nests inside itself.
      const n = perName.get(e.name) || {time: 0, count: 0, open: -1};
      if (e.ts >= n.open) {
        n.time += time;
        n.open = e.ts + e.dur;
      }
      n.count++;
      perName.set(e.name, n);
    }
    const pid = Number(key.split('/')[0]);
    rows.push({thread: `${processes.get(pid) || pid} / ${names.get(key) || key}`, share: top / 1e6 / seconds,
      names: [...perName].sort((a, b) => b[1].time - a[1].time).slice(0, 14)});
  }
  rows.sort((a, b) => b.share - a.share);
  for (const r of rows) {
    if (r.share < 0.002) continue;
    console.log(`${(100 * r.share).toFixed(1).padStart(5)} %  ${r.thread}`);
    for (const [name, n] of r.names) {
      const share = n.time / 1e6 / seconds;
      if (share < 0.002) continue;
      console.log(`          ${(100 * share).toFixed(1).padStart(5)} %  ${name}  (${(n.count / drawn).toFixed(2)} a drawn frame,` +
        ` ${(n.time / n.count / 1000).toFixed(3)} ms each)`);
    }
  }
}

(async () => {
  const seconds = Number(process.argv[2] || 5);
  const keep = process.argv.indexOf('--keep');
  const t = await h.openPhone();
  try {
    await h.startWithStore(t, BIG_BOARD);
    await t.page.waitForTimeout(3000);
    await h.dismissWelcomes(t.page);
    await t.page.waitForTimeout(6000);  // left alone for good: the page steps at half the rate after a few seconds
    await t.browser.startTracing(t.page, {categories: CATEGORIES});
    const before = (await h.probe.frames(t.page)).split(' ').map(Number), start = Date.now();
    await t.page.waitForTimeout(seconds * 1000);
    const after = (await h.probe.frames(t.page)).split(' ').map(Number), elapsed = (Date.now() - start) / 1000;
    const trace = await t.browser.stopTracing();
    const ratio = await t.page.evaluate(() => Module.canvasRatio || window.devicePixelRatio);
    // Frames a second as the probe counts them, over the span the trace holds.
    const perSecond = (after[4] - before[4]) / elapsed, frames = (after[0] - before[0]) / elapsed;
    if (keep > 0) fs.writeFileSync(process.argv[keep + 1], trace);
    const parsed = JSON.parse(trace.toString());
    const events = parsed.traceEvents || parsed;
    let first = Infinity, last = 0;
    for (const e of events)
      if (e.ph === 'X' && e.dur !== undefined) first = Math.min(first, e.ts), last = Math.max(last, e.ts + e.dur);
    const span = (last - first) / 1e6;
    console.log(`${span.toFixed(1)} s traced: ${frames.toFixed(1)} frames a second, ${perSecond.toFixed(1)} drawn ` +
      `(canvas at ${ratio.toFixed(2)} pixels a CSS pixel); processor time by thread (top-level events), then by event`);
    summarise(events, span, Math.max(1, perSecond * span));
  } finally {
    await t.close();
  }
})();
