// The page draws a frame only in the boxes where it changed. At moments through the jewels' beats, a purchase, the
// shop sliding in and a jewel dragged, the canvas as drawn is read, the same frame is drawn whole over it, and the
// two must be the same to the last byte. And how often it steps: at half the rate on a board left alone.
const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const h = require('./harness.js');

const BOARD = 'pillows\ti\t13\njewelString\ts\t1,1,2,3,4,5,6,7,8,9,10,0,0\n' +
  'boxString\ts\t0,0,0,0,0,0,0,0,0,0,0,0,0\nplayerLevel\ti\t12\nlastUnlock\ti\t40\nbestUnlock\ti\t40\n' +
  'coins\ts\t312800000\nfirstLoad\ti\t1\nguide\ti\t5';

// The canvas read, drawn again whole and read again: where the two differ first (-1 when nowhere) and how many
// boxes the frame shown was drawn in (0: whole).
function compareWhole(page) {
  return page.evaluate(() => {
    const canvas = Module.canvas, c = canvas.getContext('2d');
    const boxes = Module.ccall('lustra_probe_drawn_boxes', 'number', [], []);
    const drawn = c.getImageData(0, 0, canvas.width, canvas.height).data;
    Module.ccall('lustra_probe_draw_whole', null, [], []);
    const whole = c.getImageData(0, 0, canvas.width, canvas.height).data;
    let first = -1;
    for (let i = 0; i < drawn.length && first < 0; ++i)
      if (drawn[i] !== whole[i]) first = i;
    return {boxes, first: first < 0 ? null : {x: (first >> 2) % canvas.width, y: Math.floor((first >> 2) / canvas.width)}};
  });
}

describe('frames drawn where they changed', () => {
  it('have the pixels of the same frames drawn whole', async () => {
    const t = await h.openPhone();
    try {
      await h.startWithStore(t, BOARD);
      await t.page.waitForTimeout(3000);
      await h.dismissWelcomes(t.page);
      await t.page.waitForTimeout(1000);
      let inParts = 0, samples = 0;
      const sample = async what => {
        const r = await compareWhole(t.page);
        ++samples;
        inParts += r.boxes > 0 ? 1 : 0;
        assert.equal(r.first, null, `${what}: the frame drawn in ${r.boxes} boxes differs from it drawn whole`);
      };
      for (let i = 0; i < 24; ++i) {
        await t.page.waitForTimeout(47);
        await sample('the jewels\' beats');
      }
      const tap = async handler => {
        const at = await h.probe.point(t.page, 'button', handler);
        assert.ok(at, `${handler} is shown`);
        await t.page.touchscreen.tap(at.x, at.y);
      };
      await tap('MainUIManager.BtnBuyStone');
      for (let i = 0; i < 10; ++i) {
        await t.page.waitForTimeout(40);
        await sample('a purchase');
      }
      await tap('MainUIManager.ShowJewelShop');
      for (let i = 0; i < 10; ++i) {
        await t.page.waitForTimeout(50);
        await sample('the shop sliding in');
      }
      await tap('JewelShop.UIHide');
      await t.page.waitForTimeout(1200);
      const from = await h.probe.point(t.page, 'slot', 0), to = await h.probe.point(t.page, 'slot', 4);
      const touch = await t.context.newCDPSession(t.page);
      const send = (type, points) => touch.send('Input.dispatchTouchEvent', {type, touchPoints: points});
      await send('touchStart', [from]);
      for (let s = 1; s <= 10; ++s) {
        await send('touchMove', [{x: from.x + (to.x - from.x) * s / 16, y: from.y + (to.y - from.y) * s / 16}]);
        await t.page.waitForTimeout(40);
        await sample('a jewel dragged');
      }
      await send('touchEnd', []);
      for (let i = 0; i < 8; ++i) {
        await t.page.waitForTimeout(50);
        await sample('a jewel let go');
      }
      assert.ok(inParts > samples / 3, `only ${inParts} of ${samples} frames were drawn in parts`);
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });

  // A board nobody touches steps at half the rate (the beat still drawn); the next move or press is answered at
  // the full rate.
  it('come at half the rate on a board left alone, and at the full rate once it is touched', async () => {
    const t = await h.openPhone();
    try {
      await h.startWithStore(t, BOARD);
      await h.dismissWelcomes(t.page);
      const rate = () => t.page.evaluate(() => Module.ccall('lustra_probe_rate', 'number', [], []));
      const drawn = async () => Number((await h.probe.frames(t.page)).split(' ')[4]);
      await t.page.waitForTimeout(6000);  // nothing touched since the welcomes were answered
      const before = await drawn();
      for (let i = 0; i < 20; ++i) {
        await t.page.waitForTimeout(100);
        assert.equal(await rate(), 2, 'left alone, the board stays at half the rate');
      }
      assert.ok(await drawn() > before, 'the beat is still drawn on a board left alone');
      // The event sent and the rate read in one go, so nothing the page does in between hides the answer.
      const touch = way => t.page.evaluate(kind => {
        const canvas = Module.canvas, box = canvas.getBoundingClientRect();
        const x = box.left + box.width * 0.12, y = box.top + box.height * 0.55;  // the backdrop beside the board
        if (kind === 'move') {
          canvas.dispatchEvent(new MouseEvent('mousemove', {clientX: x, clientY: y, button: 0, bubbles: true}));
        } else {
          const finger = new Touch({identifier: 7, target: canvas, clientX: x, clientY: y});
          canvas.dispatchEvent(new TouchEvent('touchstart', {touches: [finger], changedTouches: [finger],
            targetTouches: [finger], bubbles: true, cancelable: true}));
        }
        const answer = Module.ccall('lustra_probe_rate', 'number', [], []);
        if (kind !== 'move') {
          const finger = new Touch({identifier: 7, target: canvas, clientX: x, clientY: y});
          canvas.dispatchEvent(new TouchEvent('touchend', {touches: [], changedTouches: [finger], targetTouches: [],
            bubbles: true, cancelable: true}));
        }
        return answer;
      }, way);
      for (const way of ['move', 'press']) {
        await t.page.waitForTimeout(6000);
        assert.equal(await rate(), 2, `left alone again before the ${way}`);
        assert.equal(await touch(way), 1, `a ${way} brings back the full rate at once`);
      }
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
});
