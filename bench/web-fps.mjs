// The web build's frame rate in Debian's chromium (SwiftShader, software GL): a level played by the bot,
// frames counted by the page's own animation-frame clock once the level is up. Prints one JSON line.
//
//   node bench/web-fps.mjs [--level 40] [--size 915x412] [--dpr 1] [--seconds 20] [--page build/web]
import { launch, serve } from '../tests/web/page.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs, []));
const level = +(args.level || 40), seconds = +(args.seconds || 20), dpr = +(args.dpr || 1);
const [width, height] = (args.size || '915x412').split('x').map(Number);

const server = await serve(args.page || 'build/web');
const browser = await launch();
try {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: dpr,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(`${server.origin}/?scene=Gameplay&level=${level}&bot=1&seed=1&log-level=off`);
  // The level is built before the first frame; a few seconds more and the shaders are compiled.
  await page.waitForFunction(() => typeof Module != 'undefined' && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(4000);
  const frames = await page.evaluate((ms) => new Promise((done) => {
    let n = 0;
    const start = performance.now();
    const tick = (now) => (now - start < ms ? (++n, requestAnimationFrame(tick)) : done(n));
    requestAnimationFrame(tick);
  }), seconds * 1000);
  const pixels = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  console.log(JSON.stringify({ level, css: `${width}x${height}`, pixels: pixels.join('x'), fps: +(frames / seconds).toFixed(1) }));
} finally {
  await browser.close();
  server.close();
}
