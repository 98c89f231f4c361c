// Lustra played in headless Chromium on a phone-sized page with touch: it loads, buys, merges, keeps the save
// across a reload, and its screenshot shows the jewels.
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {describe, it, before, after} = require('node:test');
const h = require('./harness.js');

const BUY = 'MainUIManager.BtnBuyStone';

// With LUSTRA_SHOTS=DIR the screenshots the tests judge are kept there to be looked at.
function shot(name) {
  return process.env.LUSTRA_SHOTS ? `${process.env.LUSTRA_SHOTS}/${name}.png` : undefined;
}

function distance(a, b) {
  return a.mean.reduce((sum, v, k) => sum + Math.abs(v - b.mean[k]), 0);
}

// A finger pressed on `from`, moved in steps and lifted on `to` (CSS pixels), as real touch events.
async function touchDrag(page, from, to, steps = 12) {
  const touch = await page.context().newCDPSession(page);
  const send = (type, points) => touch.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  await send('touchStart', [from]);
  for (let s = 1; s <= steps; ++s) {
    const t = s / steps;
    await send('touchMove', [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}]);
    await page.waitForTimeout(16);
  }
  await send('touchEnd', []);
}

// The loading screen is gone and the buy button takes a press.
async function boardReady(page) {
  await h.waitForFrames(page, 1);
  await page.waitForFunction(b => Module.ccall('lustra_probe_button', 'string', ['string'], [b]) !== '' &&
    !Module.ccall('lustra_probe_shown', 'number', ['string'], ['LoadingWindow']), BUY, {timeout: 60000, polling: 50});
}

// Taps the shown button bound to `handler`.
async function press(page, handler) {
  const button = await h.probe.point(page, 'button', handler);
  assert.ok(button, `${handler} is shown`);
  await page.touchscreen.tap(button.x, button.y);
}

function buy(page) {
  return press(page, BUY);
}

// Waits until a piece stands on board slot `slot`.
function jewelOn(page, slot) {
  return page.waitForFunction(i => Module.ccall('lustra_probe_slot', 'string', ['number'], [i]) !== '', slot,
    {timeout: 10000, polling: 50});
}

// The mean colour and the spread of brightness of a square of the page's screenshot around a CSS point.
async function patch(page, png, at, half = 12) {
  return page.evaluate(async ([data, p, r]) => {
    const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const c = canvas.getContext('2d');
    c.drawImage(picture, 0, 0);
    const scale = picture.width / window.innerWidth;
    const side = Math.round(2 * r * scale);
    const pixels = c.getImageData(Math.round((p.x - r) * scale), Math.round((p.y - r) * scale), side, side).data;
    const mean = [0, 0, 0], light = [];
    for (let i = 0; i < pixels.length; i += 4) {
      for (let k = 0; k < 3; ++k) mean[k] += pixels[i + k];
      light.push(pixels[i] + pixels[i + 1] + pixels[i + 2]);
    }
    const n = light.length;
    const average = light.reduce((a, b) => a + b, 0) / n;
    const spread = Math.sqrt(light.reduce((a, b) => a + (b - average) ** 2, 0) / n);
    return {mean: mean.map(v => v / n), spread};
  }, [png.toString('base64'), at, half]);
}

describe('Lustra on a phone browser', () => {
  let t;
  before(async () => {
    t = await h.openPhone();
    // Every sound the page starts, looping or not, is counted; its sound contexts are kept to be looked at; the
    // page can be hidden and shown as the browser does when the player leaves it.
    await t.context.addInitScript(() => {
      window.setHidden = hidden => {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      };
      window.soundContexts = [];
      const Context = window.AudioContext;
      window.AudioContext = function(...args) {
        const context = new Context(...args);
        window.soundContexts.push(context);
        return context;
      };
      window.soundsStarted = {loops: 0, shots: 0};
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...args) {
        window.soundsStarted[this.loop ? 'loops' : 'shots']++;
        return start.apply(this, args);
      };
    });
  });
  after(async () => {
    assert.deepEqual(t.problems, [], 'no script error on the page');
    await t.close();
  });

  it('loads and shows the board in its first frame', async () => {
    // The loading screen closes as soon as the start-up has run, in the game's own first frame, so the page's
    // splash hands over to the board.
    await t.page.goto(t.url);
    await h.waitForFrames(t.page, 1);
    assert.ok(!(await h.probe.shown(t.page, 'LoadingWindow')), 'no loading screen once the game has started');
    await boardReady(t.page);
    assert.equal(await h.probe.point(t.page, 'slot', 0), null, 'a new game starts with an empty board');
  });

  it('buys a jewel with a tap on the buy button, with the music playing and the purchase heard', async () => {
    const coinsBefore = Number((await h.store(t.page)).coins ?? 20000);
    await buy(t.page);
    await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [0]) !== '', null,
      {timeout: 10000, polling: 50});
    const saved = await h.store(t.page);
    assert.equal(saved.jewelString.split(',')[0], '1', 'a level-1 jewel lies on the first slot');
    // (A page the driver opens counts as touched already, so the wait for the first touch is not seen here.)
    await t.page.waitForFunction(() => window.soundsStarted.loops === 1 && window.soundsStarted.shots > 0, null,
      {timeout: 10000, polling: 50});
    assert.ok(Number(saved.coins) < coinsBefore, 'the jewel is paid for');
  });

  it('falls silent while the page is hidden and plays on when it is shown', async () => {
    const state = () => t.page.evaluate(() => window.soundContexts.map(c => c.state).join());
    assert.equal(await state(), 'running');
    await t.page.evaluate(() => window.setHidden(true));
    await t.page.waitForFunction(() => window.soundContexts[0].state === 'suspended', null, {timeout: 5000, polling: 50});
    await t.page.evaluate(() => window.setHidden(false));
    await t.page.waitForFunction(() => window.soundContexts[0].state === 'running', null, {timeout: 5000, polling: 50});
  });

  it('merges two jewels with a touch drag', async () => {
    await buy(t.page);
    await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [1]) !== '', null,
      {timeout: 10000, polling: 50});
    await t.page.waitForTimeout(600);  // the new jewel lands before it can be picked up
    const from = await h.probe.point(t.page, 'slot', 1), to = await h.probe.point(t.page, 'slot', 0);
    await touchDrag(t.page, from, to);
    await t.page.waitForFunction(() => localStorage.getItem('lustra.store').includes('\njewelString\ts\t2,0,'),
      null, {timeout: 10000, polling: 50});
    assert.equal(await h.probe.point(t.page, 'slot', 1), null, 'the dragged jewel is gone');
    assert.ok(await h.probe.point(t.page, 'slot', 0), 'the merged jewel is on the slot it was dropped on');
    // The first level-2 jewel brings the new-jewel dialog; its OK button closes it.
    await t.page.waitForFunction(() => Module.ccall('lustra_probe_button', 'string', ['string'], ['Lustra.UIHide']),
      null, {timeout: 10000, polling: 50});
    const ok = await h.probe.point(t.page, 'button', 'Lustra.UIHide');
    await t.page.touchscreen.tap(ok.x, ok.y);
    await t.page.waitForFunction(() => !Module.ccall('lustra_probe_shown', 'number', ['string'], ['LustraWindow']),
      null, {timeout: 10000, polling: 50});
    await t.page.waitForTimeout(800);  // the dialog zooms away
  });

  it('shows the jewels in a screenshot', async () => {
    const png = await t.page.screenshot({path: shot('board')});
    const at = await h.probe.point(t.page, 'slot', 0);
    const jewel = await patch(t.page, png, at);
    // The second slot, level with the first across the middle, is empty: its pillow is what the jewel stands on.
    const empty = await patch(t.page, png, {x: 390 - at.x, y: at.y});
    assert.ok(distance(jewel, empty) > 60, `the jewel differs from an empty pillow (${distance(jewel, empty)})`);
    assert.ok(jewel.spread > 2 * empty.spread, 'the jewel is drawn with facets, not as a flat patch');
  });

  it('saves everything the moment the page is hidden', async () => {
    await t.page.waitForTimeout(1500);
    const hiddenAt = await t.page.evaluate(() => {
      window.setHidden(true);
      const localNow = Date.now() / 1000 - new Date().getTimezoneOffset() * 60;
      window.setHidden(false);
      return localNow;
    });
    const leftAt = Number((await h.store(t.page)).leavingTime);
    assert.ok(Math.abs(leftAt - hiddenAt) < 1, `the save is stamped when the page was hidden (${leftAt - hiddenAt} s)`);
  });

  it('keeps the coins and the board across a reload', async () => {
    const before = await h.store(t.page);
    await t.page.reload();
    await h.waitForFrames(t.page, 1);
    await boardReady(t.page);
    const afterwards = await h.store(t.page);
    assert.equal(afterwards.jewelString, before.jewelString);
    assert.ok(Number(afterwards.coins) >= Number(before.coins), 'no coin is lost');
    assert.ok(await h.probe.point(t.page, 'slot', 0), 'the merged jewel is back on its slot');
    assert.equal(await h.probe.point(t.page, 'slot', 1), null);
  });
});

describe('a saved game the page cannot read', () => {
  it('is kept aside and a new game starts; a second one never writes over the first', async () => {
    const t = await h.openPhone();
    try {
      // Each start named in sessionStorage.seed finds a damaged save of its own, before the game reads it.
      await t.context.addInitScript(() => {
        const seeds = {first: '{"coins": 5}\u0000not ours', second: 'damaged again'};
        const seed = seeds[sessionStorage.getItem('seed')];
        sessionStorage.removeItem('seed');
        if (seed) localStorage.setItem('lustra.store', seed);
      });
      await t.page.goto(t.url + '#');
      await t.page.evaluate(() => sessionStorage.setItem('seed', 'first'));
      await t.page.reload();
      await boardReady(t.page);
      const kept = await t.page.evaluate(() => localStorage.getItem('lustra.store.unreadable'));
      assert.equal(kept, '{"coins": 5}\u0000not ours');
      assert.ok((await h.store(t.page)).userlanguage, 'the new game saves as usual');
      await t.page.evaluate(() => sessionStorage.setItem('seed', 'second'));
      await t.page.reload();
      await boardReady(t.page);
      const aside = await t.page.evaluate(() => [localStorage.getItem('lustra.store.unreadable'),
        localStorage.getItem('lustra.store.unreadable.2')]);
      assert.deepEqual(aside, ['{"coins": 5}\u0000not ours', 'damaged again']);
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
});

describe('a browser that refuses the saves', () => {
  it('tells the player until a save is written, and writes nothing over the last save', async () => {
    const t = await h.openPhone({viewport: {width: 360, height: 640}});
    try {
      // From the reload on, the page's storage refuses the game's save while window.refusing holds.
      await t.context.addInitScript(() => {
        if (!sessionStorage.getItem('refuse')) return;
        window.refusing = true;
        const set = Storage.prototype.setItem;
        Storage.prototype.setItem = function(key, value) {
          if (window.refusing && key === 'lustra.store') throw new DOMException('full', 'QuotaExceededError');
          return set.call(this, key, value);
        };
      });
      await t.page.goto(t.url);
      await boardReady(t.page);
      await buy(t.page);
      await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [0]) !== '', null,
        {timeout: 10000, polling: 50});
      await t.page.evaluate(() => sessionStorage.setItem('refuse', '1'));
      await t.page.reload();
      await boardReady(t.page);
      const before = await t.page.evaluate(() => localStorage.getItem('lustra.store'));
      await buy(t.page);
      await t.page.waitForSelector('#banner', {state: 'visible', timeout: 10000});
      assert.match(await t.page.textContent('#banner'), /Could not save your progress/);
      await t.page.waitForTimeout(6000);  // longer than a tip shows, and past a retry
      assert.ok(await t.page.isVisible('#banner'), 'the player is still told');
      const box = await t.page.locator('#banner').boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 360 && box.height < 120, 'the line fits the screen');
      assert.equal(await t.page.evaluate(() => localStorage.getItem('lustra.store')), before, 'the save is as it was');
      await t.page.evaluate(() => { window.refusing = false; });
      await t.page.waitForSelector('#banner', {state: 'hidden', timeout: 10000});
      assert.notEqual(await t.page.evaluate(() => localStorage.getItem('lustra.store')), before,
        'the kept changes are written');
      assert.equal((await h.store(t.page)).jewelString.split(',')[1], '1', 'with the second jewel');
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
});

describe('a download that fails', () => {
  for (const file of ['lustra.js', 'lustra.wasm', 'lustra-first.data']) {
    it(`is told with a retry that starts the game (${file})`, async () => {
      const t = await h.openPhone();
      try {
        await t.page.route('**/' + file, route => route.fulfill({status: 503, body: 'busy'}));
        await t.page.goto(t.url);
        await t.page.waitForSelector('#notice button', {state: 'visible', timeout: 10000});
        assert.match(await t.page.textContent('#notice p'), /could not be downloaded/);
        assert.equal(await t.page.textContent('#notice button'), 'Retry');
        await t.page.unroute('**/' + file);
        await t.page.click('#notice button');
        await boardReady(t.page);
        assert.ok(await t.page.isHidden('#notice'));
      } finally {
        await t.close();
      }
    });
  }
});

describe('the data the first screens do not need', () => {
  it('arrives while the player plays: nothing the first minute shows waits for it', async () => {
    const t = await h.openPhone();
    try {
      const held = [];
      await t.page.route('**/lustra-rest.data', route => held.push(route));
      await t.page.goto(t.url);
      await boardReady(t.page);
      // A new player's first minute: the tutorial's two purchases and its merge, then jewels bought and merged up
      // to the fourth level (a new-jewel dialog for each level, the first level-up with its bonus), a look into
      // the shop, the missions and the settings.
      const buyOn = async (...slots) => {
        for (const slot of slots) {
          await buy(t.page);
          await jewelOn(t.page, slot);
        }
      };
      const merge = async (from, to) => {
        await t.page.waitForTimeout(700);  // a new jewel lands before it can be picked up
        await touchDrag(t.page, await h.probe.point(t.page, 'slot', from), await h.probe.point(t.page, 'slot', to));
        await t.page.waitForTimeout(1500);
        await h.dismissWelcomes(t.page);
      };
      await buyOn(0, 1);
      await merge(1, 0);
      await buyOn(1, 2);
      await merge(2, 1);
      await merge(1, 0);
      await buyOn(1, 2);
      await merge(2, 1);
      await buyOn(2, 3);
      await merge(3, 2);
      await merge(2, 1);
      await merge(1, 0);
      for (const [open, close] of [['MainUIManager.ShowJewelShop', 'JewelShop.UIHide'],
        ['MainUIManager.ShowMission', 'MissionManager.UIHide'], ['SettingManager.UIShow', 'SettingManager.UIHide']]) {
        await press(t.page, open);
        await t.page.waitForTimeout(1500);
        await press(t.page, close);
        await t.page.waitForTimeout(1000);
      }
      assert.ok(held.length > 0, 'the rest was asked for');
      assert.deepEqual(await t.page.evaluate(() => Module.waitedFor || []), []);
      const saved = await h.store(t.page);
      assert.equal(saved.jewelString.split(',')[0], '4', 'the first minute reached the fourth jewel level');
      assert.ok(saved.playerLevel >= 2, 'and a level-up');
      held.forEach(route => route.continue());
      await t.page.waitForFunction(() => Module.later.size === 0, null, {timeout: 10000, polling: 50});
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
  // The language tables but English's come with the rest; the player's own is fetched beside the first package.
  it('holds no language back: the player\'s starts at once, and one picked before it arrives shows when it does',
    async () => {
      const t = await h.openPhone({locale: 'de-DE'});
      try {
        const held = [];
        await t.page.route('**/lustra-rest.data', route => held.push(route));
        await t.page.goto(t.url);
        await boardReady(t.page);
        const shown = () => t.page.evaluate(() => Module.ccall('lustra_probe_language', 'string', [], []));
        assert.equal(await shown(), 'German');
        await press(t.page, 'SettingManager.UIShow');
        await t.page.waitForTimeout(1000);
        await press(t.page, 'SettingManager.OpenTrans');
        await t.page.waitForTimeout(1000);
        const french = await h.probe.point(t.page, 'object', 'TransManagerWindow/French');
        await t.page.touchscreen.tap(french.x, french.y);
        await t.page.waitForTimeout(1000);
        assert.equal(await shown(), 'German', 'French is not here yet');
        assert.ok(await h.probe.shown(t.page, 'TransManagerWindow/French/Check'), 'the pick is marked at once');
        assert.equal((await h.store(t.page)).userlanguage, 'French', 'and kept');
        assert.ok(held.length > 0, 'the rest was asked for');
        held.forEach(route => route.continue());
        await t.page.waitForFunction(() => Module.ccall('lustra_probe_language', 'string', [], []) === 'French', null,
          {timeout: 10000, polling: 50});
        assert.deepEqual(t.problems, []);
      } finally {
        await t.close();
      }
    });
});

describe('a visited game', () => {
  it('starts and plays offline', async () => {
    const t = await h.openPhone();
    try {
      await t.page.goto(t.url);
      await boardReady(t.page);
      await t.page.evaluate(() => navigator.serviceWorker.ready);
      await t.context.setOffline(true);
      await t.page.reload();
      await boardReady(t.page);
      await buy(t.page);
      await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [0]) !== '', null,
        {timeout: 10000, polling: 50});
      await t.context.setOffline(false);
      assert.equal((await h.store(t.page)).jewelString.split(',')[0], '1', 'the game goes on with its save');
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
});

// Web Locks hold the turn on a secure page; a page from the machine's network address over plain http has none,
// and the tabs settle it between themselves.
describe('a second tab of the game', () => {
  const origins = [{name: 'on a secure page', secure: true}];
  if (h.networkAddress()) origins.push({name: 'over plain http from a network address', secure: false});
  for (const origin of origins) {
    it(`waits while the first one plays and starts by itself when it is closed, ${origin.name}`, async () => {
      const t = await h.openPhone({network: !origin.secure});
      try {
        await t.page.goto(t.url);
        await boardReady(t.page);
        assert.equal(await t.page.evaluate(() => window.isSecureContext && !!navigator.locks), origin.secure);
        const second = await t.context.newPage();
        await second.goto(t.url);
        await second.waitForSelector('#notice', {state: 'visible', timeout: 10000});
        assert.match(await second.textContent('#notice p'), /another tab/);
        await second.waitForTimeout(4000);  // longer than a waiting tab takes to ask again
        assert.equal(await second.evaluate(() => typeof Module.ccall), 'undefined', 'the game does not start');
        await buy(t.page);
        await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [0]) !== '',
          null, {timeout: 10000, polling: 50});
        const played = (await h.store(t.page)).jewelString;
        await t.page.close();
        await boardReady(second);
        assert.ok(await second.isHidden('#notice'), 'the waiting message is gone');
        assert.equal((await h.store(second)).jewelString, played, 'the second tab goes on from the first one\'s save');
      } finally {
        await t.close();
      }
    });
  }
  it('tells the waiting player in their language', async () => {
    const t = await h.openPhone({locale: 'de-DE'});
    try {
      await t.page.goto(t.url);
      await boardReady(t.page);
      const second = await t.context.newPage();
      await second.goto(t.url);
      await second.waitForSelector('#notice', {state: 'visible', timeout: 10000});
      assert.match(await second.textContent('#notice p'), /anderen Tab/);
    } finally {
      await t.close();
    }
  });
});

describe('a desktop browser window', () => {
  it('takes a quick mouse click on the buy button', async () => {
    const t = await h.openPhone({desktop: true});
    try {
      await t.page.goto(t.url);
      await boardReady(t.page);
      const button = await h.probe.point(t.page, 'button', BUY);
      await t.page.mouse.click(button.x, button.y);  // pressed and released within one frame
      await t.page.waitForFunction(() => Module.ccall('lustra_probe_slot', 'string', ['number'], [0]) !== '', null,
        {timeout: 10000, polling: 50});
      assert.deepEqual(t.problems, []);
    } finally {
      await t.close();
    }
  });
});

// The phone's shape: a notch and rounded corners (emulated safe-area insets), the phone upright or on its side. On
// its side the page holds the game upright on the phone, as the installed game is held: the canvas is turned back
// by the screen's angle, and touches and insets are turned with it; a tablet turns the game with the screen.
describe('the phone\'s shape', () => {
  const shapes = [
    {name: 'a phone upright', size: [390, 844], orientation: ['portraitPrimary', 0], insets: {top: 47, bottom: 34},
      turn: 0},
    {name: 'a phone on its left side', size: [844, 390], orientation: ['landscapePrimary', 90],
      insets: {left: 47, right: 47, bottom: 21}, turn: -90},
    {name: 'a phone on its right side', size: [844, 390], orientation: ['landscapeSecondary', 270],
      insets: {left: 47, right: 47, bottom: 21}, turn: 90},
    {name: 'a tablet on its side', size: [1180, 820], orientation: ['landscapePrimary', 90], insets: {top: 24},
      turn: 0},
  ];
  // A page of `t`'s context shown on the shape's screen, its insets and its orientation.
  async function emulate(page, shape) {
    const [width, height] = shape.size;
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: insetsOf(shape)});
    await cdp.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 3, mobile: true,
      screenOrientation: {type: shape.orientation[0], angle: shape.orientation[1]}});
  }
  const insetsOf = shape => ({top: 0, left: 0, bottom: 0, right: 0, ...shape.insets});
  // The insets on the game's own sides: turned back by a quarter, the screen's left side is the game's top.
  function keptOf(shape) {
    const insets = insetsOf(shape), sides = ['top', 'right', 'bottom', 'left'];
    const first = shape.turn === -90 ? 3 : shape.turn === 90 ? 1 : 0;
    return Object.fromEntries(sides.map((side, i) => [side, insets[sides[(first + i) % 4]]]));
  }
  for (const shape of shapes) {
    it(`keeps the counters, the gear and the missions button clear of the notch, and plays: ${shape.name}`, async () => {
      const [width, height] = shape.size;
      const t = await h.openPhone({viewport: {width, height}});
      try {
        await emulate(t.page, shape);
        await t.page.goto(t.url);
        await boardReady(t.page);
        await t.page.waitForTimeout(1000);  // the page hands the game its insets every half second
        assert.equal(await t.page.evaluate(() => Module.pageTurn), shape.turn);
        const canvas = await t.page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
        const kept = keptOf(shape);
        assert.deepEqual(canvas, shape.turn ? [height, width] : [width, height], 'the game is as tall as it is shown');
        for (const name of ['TopBar/Coins', 'TopBar/Tickets', 'SafeArea/SettingBtn', 'MissionBtn']) {
          const box = await h.probe.rect(t.page, name);
          assert.ok(box, `${name} is shown`);
          assert.ok(box.top >= kept.top - 0.5 && box.left >= kept.left - 0.5 && box.right <= canvas[0] - kept.right + 0.5 &&
            box.bottom <= canvas[1] - kept.bottom + 0.5, `${name} ${JSON.stringify(box)} clears ${JSON.stringify(kept)}`);
        }
        const dock = await h.probe.rect(t.page, 'MissionBtn');
        assert.ok(dock.right - dock.left >= 40, `a dock button takes a finger (${dock.right - dock.left} px)`);
        await buy(t.page);
        await jewelOn(t.page, 0);
        assert.deepEqual(t.problems, []);
      } finally {
        await t.close();
      }
    });
  }

  // Where an element of the page stands on the game's own sides, in CSS pixels from the game's top left corner
  // (the stage holds the canvas, the splash and the page's messages, and is turned as a whole).
  function onGame(page, selector, turn) {
    return page.evaluate(([selector, turn]) => {
      const b = document.getElementById('stage').getBoundingClientRect();
      const r = document.querySelector(selector).getBoundingClientRect();
      if (turn === -90) return {left: b.bottom - r.bottom, right: b.bottom - r.top, top: r.left - b.left,
        bottom: r.right - b.left};
      if (turn === 90) return {left: r.top - b.top, right: r.bottom - b.top, top: b.right - r.right,
        bottom: b.right - r.left};
      return {left: r.left - b.left, right: r.right - b.left, top: r.top - b.top, bottom: r.bottom - b.top};
    }, [selector, turn]);
  }
  for (const shape of shapes) {
    it(`turns the page's messages with the game, clear of the notch: ${shape.name}`, async () => {
      const [width, height] = shape.size;
      const gameWidth = shape.turn ? height : width, kept = keptOf(shape);
      const t = await h.openPhone({viewport: {width, height}});
      // A message reads along the game's width, inside its sides and clear of the insets there.
      const readsWithTheGame = async (page, selector) => {
        const box = await onGame(page, selector, shape.turn);
        assert.ok(box.right - box.left > box.bottom - box.top, `${selector} ${JSON.stringify(box)} reads along the game`);
        assert.ok(box.left >= kept.left - 0.5 && box.right <= gameWidth - kept.right + 0.5,
          `${selector} ${JSON.stringify(box)} clears ${JSON.stringify(kept)}`);
      };
      try {
        await emulate(t.page, shape);
        // A failed download, and its retry pressed with a finger where it shows.
        await t.page.route('**/lustra-first.data', route => route.fulfill({status: 503, body: 'busy'}));
        await t.page.goto(t.url);
        await t.page.waitForSelector('#notice button', {state: 'visible', timeout: 10000});
        await readsWithTheGame(t.page, '#notice p');
        await readsWithTheGame(t.page, '#notice button');
        await t.page.unroute('**/lustra-first.data');
        const retry = await t.page.locator('#notice button').boundingBox();
        await t.page.touchscreen.tap(retry.x + retry.width / 2, retry.y + retry.height / 2);
        await boardReady(t.page);
        // A second tab waits.
        const second = await t.context.newPage();
        await emulate(second, shape);
        await second.goto(t.url);
        await second.waitForSelector('#notice', {state: 'visible', timeout: 10000});
        await readsWithTheGame(second, '#notice p');
        await second.close();
        // A refused save: the line stands across the game's top, its text below the inset there.
        await t.page.evaluate(() => {
          const set = Storage.prototype.setItem;
          Storage.prototype.setItem = function(key, value) {
            if (key === 'lustra.store') throw new DOMException('full', 'QuotaExceededError');
            return set.call(this, key, value);
          };
        });
        await buy(t.page);
        await t.page.waitForSelector('#banner', {state: 'visible', timeout: 10000});
        const banner = await onGame(t.page, '#banner', shape.turn);
        assert.ok(Math.abs(banner.top) < 0.5 && Math.abs(banner.left) < 0.5 && Math.abs(banner.right - gameWidth) < 0.5 &&
          banner.bottom < 120, `the line ${JSON.stringify(banner)} lies across the game's top`);
        const padding = await t.page.evaluate(() => {
          const style = getComputedStyle(document.getElementById('banner'));
          return {top: parseFloat(style.paddingTop), left: parseFloat(style.paddingLeft),
            right: parseFloat(style.paddingRight)};
        });
        for (const side of ['top', 'left', 'right'])
          assert.ok(padding[side] >= kept[side], `its text clears the inset on the game's ${side} (${JSON.stringify(padding)})`);
        assert.deepEqual(t.problems, []);
      } finally {
        await t.close();
      }
    });
  }
});

// The share sheet of a phone's browser (Web Share, with files where it takes them), else the clipboard for the
// invitation; with neither, no share button shows.
describe('sharing', () => {
  const browsers = [
    {name: 'through the browser\'s share sheet, the picture as a file', sheet: true, files: true},
    {name: 'the invitation through a share sheet that takes no files', sheet: true, files: false},
    {name: 'the invitation on the clipboard where there is no share sheet', sheet: false, clipboard: true},
    {name: 'nothing where neither exists', sheet: false, clipboard: false},
  ];
  for (const browser of browsers) {
    it(browser.name, async () => {
      const t = await h.openPhone();
      try {
        await t.context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await t.context.addInitScript(b => {
          window.shared = [];
          const proto = Navigator.prototype;
          if (b.sheet) {
            proto.share = async data => {
              const files = await Promise.all((data.files || []).map(async f =>
                ({name: f.name, type: f.type, bytes: Array.from(new Uint8Array(await f.arrayBuffer()))})));
              window.shared.push({text: data.text, files});
            };
            proto.canShare = data => !(data.files && data.files.length) || b.files;
          } else {
            delete proto.share;
            delete proto.canShare;
          }
          if (!b.sheet && !b.clipboard) Object.defineProperty(proto, 'clipboard', {get: () => undefined});
        }, browser);
        await t.page.goto(t.url);
        await boardReady(t.page);
        for (let slot = 0; slot < 2; ++slot) {
          await buy(t.page);
          await jewelOn(t.page, slot);
        }
        await t.page.waitForTimeout(700);
        await touchDrag(t.page, await h.probe.point(t.page, 'slot', 1), await h.probe.point(t.page, 'slot', 0));
        await t.page.waitForFunction(() => Module.ccall('lustra_probe_button', 'string', ['string'], ['Lustra.UIHide']),
          null, {timeout: 10000, polling: 50});
        const picture = await h.probe.point(t.page, 'button', 'ShareManager.ShareImg');
        assert.equal(!!picture, !!browser.files, 'the picture\'s share button shows only where files are shared');
        if (picture) {
          await t.page.touchscreen.tap(picture.x, picture.y);
          await t.page.waitForFunction(() => window.shared.length === 1, null, {timeout: 10000, polling: 50});
          const [file] = (await t.page.evaluate(() => window.shared[0])).files;
          const expected = fs.readFileSync(path.join(h.SITE, 'assets', 'pictures', 'share_02.png'));
          assert.deepEqual([file.name, file.type], ['lustra-share_02.png', 'image/png']);
          assert.ok(Buffer.from(file.bytes).equals(expected), 'the level-2 jewel\'s own share picture');
        }
        await press(t.page, 'Lustra.UIHide');
        await t.page.waitForTimeout(1000);
        await press(t.page, 'SettingManager.UIShow');
        await t.page.waitForTimeout(1000);
        const invite = await h.probe.point(t.page, 'button', 'ShareManager.ShareString');
        assert.equal(!!invite, browser.sheet || !!browser.clipboard, 'the invitation\'s button shows where it goes');
        if (invite) {
          await t.page.touchscreen.tap(invite.x, invite.y);
          const sent = () => t.page.evaluate(sheet => (sheet ? window.shared.map(s => s.text).find(Boolean) || ''
            : navigator.clipboard.readText()), browser.sheet);
          let text = '';
          for (let i = 0; i < 100 && !text; ++i) {
            await t.page.waitForTimeout(100);
            text = await sent();
          }
          assert.match(text, /Lustra.*Google Play {2}https:.*App Store {2}https:/);
        }
        await t.page.waitForTimeout(500);
        assert.equal(Number((await h.store(t.page)).missionNum6 || 0), (picture ? 1 : 0) + (invite ? 1 : 0),
          'each share counts');
        assert.deepEqual(t.problems, []);
      } finally {
        await t.close();
      }
    });
  }
});

describe('the install sheet', () => {
  it('has the icons and the game\'s own screenshots the manifest names, at their sizes', () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(h.SITE, 'manifest.webmanifest'), 'utf8'));
    const pictures = [...manifest.icons, ...manifest.screenshots];
    assert.deepEqual(manifest.screenshots.map(s => s.form_factor).sort(), ['narrow', 'wide']);
    for (const picture of pictures) {
      const png = fs.readFileSync(path.join(h.SITE, picture.src));
      assert.equal(png.toString('latin1', 12, 16), 'IHDR', `${picture.src} is a PNG`);
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, picture.sizes, picture.src);
    }
  });
});
