// Times a first visit of the page on a phone's network, as bench/README.md's browser section reports it: when the
// page first paints, when it shows something the player can read, and when the board takes a tap. The network and
// the processor are throttled through Chromium's own emulation. node loading.js [RUNS]
const h = require('./harness.js');

// Chromium's presets: "4G" (fast 4G) and "slow 4G", with a phone's processor at a quarter of this machine's speed.
const NETWORKS = {
  '4G': {latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8},
  'slow 4G': {latency: 150, downloadThroughput: 1.6e6 / 8 * 0.9, uploadThroughput: 0.75e6 / 8 * 0.9},
};
const CPU_SLOWDOWN = 4;

const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function visit(network) {
  const t = await h.openPhone();
  try {
    const cdp = await t.context.newCDPSession(t.page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {offline: false, ...NETWORKS[network]});
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_SLOWDOWN});
    await t.page.goto(t.url, {waitUntil: 'commit'});
    await t.page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
      Module.ccall('lustra_probe_button', 'string', ['string'], ['MainUIManager.BtnBuyStone']) !== '' &&
      !Module.ccall('lustra_probe_shown', 'number', ['string'], ['LoadingWindow']), null,
    {timeout: 180000, polling: 100});
    return await t.page.evaluate(() => {
      const paint = name => (performance.getEntriesByName(name)[0] || {startTime: NaN}).startTime;
      return {paint: paint('first-paint'), contentful: paint('first-contentful-paint'), playable: performance.now()};
    });
  } finally {
    await t.close();
  }
}

(async () => {
  const runs = Number(process.argv[2] || 3);
  for (const network of Object.keys(NETWORKS)) {
    const times = [];
    for (let i = 0; i < runs; ++i) times.push(await visit(network));
    const pick = key => (median(times.map(v => v[key])) / 1000).toFixed(1);
    console.log(`${network}: first paint ${pick('paint')} s, first text or picture ${pick('contentful')} s, ` +
      `board takes a tap ${pick('playable')} s (median of ${runs})`);
  }
})();
