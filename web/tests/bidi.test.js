// Right-to-left texts with numbers and Latin words set apart (U+2068 … U+2069), drawn by the page's own text
// painter in Debian's headless Chromium: each value stays whole on its side of the Arabic words, its signs with it.
// Needs no browser build: the page loads the painter from the sources.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const painter = path.resolve(__dirname, '../../src/platform/web/lustra_web.js');
const FSI = '\u2068', PDI = '\u2069';

// Each text with what must stand at its right end (read first) and at its left end.
const cases = [
  {text: 'التعزيز ' + FSI + '+02:00' + PDI, right: 'التعزيز', left: '+02:00'},
  {text: 'مدة الغياب: ' + FSI + '5:12:33' + PDI, right: 'مدة الغياب:', left: '5:12:33'},
  {text: 'الدخل ' + FSI + '200%' + PDI, right: 'الدخل', left: '200%'},
  {text: FSI + 'Sun Engine' + PDI + ' كنز', right: 'Sun Engine', left: 'كنز'},
  {text: 'ادمج ' + FSI + '25' + PDI + ' مرة', right: 'ادمج', left: 'مرة'},
];

// The page paints every text and its two ends alone, and writes how far the ink of each end differs from the
// ink at that end of the whole text (0 the same, 1 nothing alike).
function page() {
  return `<!doctype html><meta charset="utf-8"><canvas id="canvas" width="8" height="8"></canvas><pre id="out"></pre>
<script>var LibraryManager = {library: {}}, Module = {};
function mergeInto(library, entries) { window.LustraPage = entries.$LustraPage; }</script>
<script src="file://${painter}"></script>
<script>
const cases = ${JSON.stringify(cases)};
function columns(text) {
  const painted = LustraPage.paintText(text, 'ar', 40, 0, 'rgb(255,255,255)', '', 1);
  const g = painted.canvas.getContext('2d');
  const data = g.getImageData(0, 0, painted.width, painted.height).data;
  const sums = [];
  for (let x = 0; x < painted.width; ++x) {
    let s = 0;
    for (let y = 0; y < painted.height; ++y) s += data[(y * painted.width + x) * 4 + 3];
    sums.push(s);
  }
  while (sums.length && sums[0] === 0) sums.shift();
  while (sums.length && sums[sums.length - 1] === 0) sums.pop();
  return sums;
}
function apart(part, whole) {
  let diff = 0, ink = 0;
  for (let x = 0; x < part.length; ++x) { diff += Math.abs(part[x] - (whole[x] || 0)); ink += part[x]; }
  return diff / Math.max(ink, 1);
}
const out = cases.map(c => {
  const whole = columns(c.text), right = columns(c.right), left = columns(c.left);
  return {text: c.text, right: apart(right.slice().reverse(), whole.slice().reverse()), left: apart(left, whole)};
});
document.getElementById('out').textContent = JSON.stringify(out);
</script>`;
}

test('values set apart in right-to-left texts keep their side and their order', () => {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lustra-bidi-')), 'bidi.html');
  fs.writeFileSync(file, page());
  const dom = execFileSync('chromium', ['--headless=new', '--no-sandbox', '--disable-gpu', '--allow-file-access-from-files',
    '--dump-dom', 'file://' + file], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], timeout: 60000});
  const found = /<pre id="out">(.*?)<\/pre>/s.exec(dom);
  assert.ok(found, 'the page wrote no result');
  const results = JSON.parse(found[1].replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>'));
  assert.equal(results.length, cases.length);
  for (const r of results) {
    assert.ok(r.right < 0.2, `${r.text}: the right end differs by ${r.right.toFixed(2)}`);
    assert.ok(r.left < 0.2, `${r.text}: the left end differs by ${r.left.toFixed(2)}`);
  }
});
