// Screenshots of the main screen with a big board, the shop and the settings in a phone's language, to be looked
// at: node screens.js OUTDIR [LOCALE...] (default: ar-SA ja-JP).
const h = require('./harness.js');

// A player twelve levels in, thirteen slots from level 1 up: what the game stores, in its own text format.
const BIG_BOARD = {pillows: ['i', 13], jewelString: ['s', '1,4,7,10,13,16,19,22,25,28,31,34,0'],
  boxString: ['s', '0,0,0,0,0,0,0,0,0,0,0,0,0'], playerLevel: ['i', 12], lastUnlock: ['i', 40],
  bestUnlock: ['i', 40], coins: ['s', '312800000']};

async function tapButton(page, handler) {
  await page.waitForFunction(b => Module.ccall('lustra_probe_button', 'string', ['string'], [b]) !== '', handler,
    {timeout: 20000, polling: 50});
  const at = await h.probe.point(page, 'button', handler);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(1200);  // the window slides in
}

async function shoot(dir, locale) {
  const t = await h.openPhone({locale});
  try {
    // The stored board is changed between the first visit and the reload, before the game reads it.
    await t.context.addInitScript(board => {
      if (!sessionStorage.getItem('bigBoard')) return;
      sessionStorage.removeItem('bigBoard');
      const lines = localStorage.getItem('lustra.store').split('\n');
      const kept = lines.filter((line, i) => i === 0 || !(line.split('\t')[0] in board));
      for (const [key, [kind, value]] of Object.entries(board)) kept.push(`${key}\t${kind}\t${value}`);
      localStorage.setItem('lustra.store', kept.join('\n'));
    }, BIG_BOARD);
    await t.page.goto(t.url);
    await h.waitForFrames(t.page, 30);
    await t.page.waitForTimeout(3000);
    await t.page.evaluate(() => sessionStorage.setItem('bigBoard', '1'));
    await t.page.reload();
    await h.waitForFrames(t.page, 30);
    await t.page.waitForTimeout(3000);
    await h.dismissWelcomes(t.page);
    await t.page.screenshot({path: `${dir}/${locale}-main.png`});
    await tapButton(t.page, 'MainUIManager.ShowJewelShop');
    await h.dismissWelcomes(t.page);
    await t.page.screenshot({path: `${dir}/${locale}-shop.png`});
    await tapButton(t.page, 'JewelShop.UIHide');
    await h.dismissWelcomes(t.page);
    await tapButton(t.page, 'SettingManager.UIShow');
    await t.page.screenshot({path: `${dir}/${locale}-settings.png`});
    if (t.problems.length) console.error(locale, t.problems);
  } finally {
    await t.close();
  }
}

(async () => {
  const [dir = '.', ...locales] = process.argv.slice(2);
  for (const locale of locales.length ? locales : ['ar-SA', 'ja-JP']) await shoot(dir, locale);
})();
