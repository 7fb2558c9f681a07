// The web build played on a phone-sized touch screen in Debian's chromium: through the consent, the menu,
// the store and the level selection into level 1 by taps at the buttons' places, the stick and the look pad
// dragged by touch, a level won by the bot, and the coins still there after a reload.
//
//   node tests/web/phone.mjs PAGE_DIR ARTEFACT_DIR
//
// It prints one line per step and, at the end, the figures it measured; it exits 1 on the first failure.
import { readFile, mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, serve } from './page.mjs';

const [pageDir, artefacts] = process.argv.slice(2).map((p) => resolve(p));

const phone = { width: 915, height: 412, dpr: 2.625 };
const figures = {};
const step = (text) => console.log(`browser test: ${text}`);
const fail = (text) => { throw new Error(text); };

const server = await serve(pageDir);
const origin = server.origin;
const browser = await launch();
let context, page, cdp;
// A phone of its own for each part; its saved progress lasts as long as it does.
async function newPhone(dpr) {
  if (context) await context.close();
  context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: dpr, hasTouch: true,
    isMobile: true,
  });
  // The phone's buzzes, as the page asks for them (a headless browser has no motor to run).
  await context.addInitScript(() => {
    window.sqBuzzes = [];
    Object.defineProperty(navigator, 'vibrate', { value: (ms) => (window.sqBuzzes.push(ms), true) });
  });
  page = await context.newPage();
  cdp = await context.newCDPSession(page);
  page.on('console', onConsole);
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
}

// Every JSON line the game prints (its trace with trace=1, the buttons it lists) lands here.
let events = [];
let loadStart = 0;
function onConsole(m) {
  const text = m.text();
  if (!text.startsWith('{')) {
    if (m.type() === 'error' && !text.startsWith('[')) console.log(`  page: ${text}`);
    return;
  }
  try {
    const e = JSON.parse(text);
    e.at = Date.now();
    events.push(e);
  } catch { /* a line that only looks like JSON */ }
}

async function waitFor(what, predicate, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const found = events.find(predicate);
    if (found) return found;
    if (Date.now() > until) fail(`waited ${seconds} s for ${what}`);
    await page.waitForTimeout(100);
  }
}

async function open(query) {
  events = [];
  loadStart = Date.now();
  await page.goto(`${origin}/?trace=1&${query}`);
}

async function shot(name) {
  await page.screenshot({ path: join(artefacts, `${name}.png`) });
}

// The game's buttons as it lists them, with their middles turned into the page's CSS pixels.
async function buttons() {
  const before = events.length;
  await page.evaluate(() => Module._sq_web_list_buttons());
  const scale = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { x: c.width / c.clientWidth, y: c.height / c.clientHeight, h: c.height };
  });
  // A rect is [x, y, width, height] in the canvas's pixels from its bottom left.
  return events.slice(before).filter((e) => e.event === 'button').map((b) => ({
    ...b, x: b.rect && (b.rect[0] + b.rect[2] / 2) / scale.x,
    y: b.rect && (scale.h - (b.rect[1] + b.rect[3] / 2)) / scale.y }));
}

// A finger on the button at `path`, where the game draws it, until the game reports the click.
async function tap(path, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const b = (await buttons()).find((x) => x.path === path);
    if (b && b.shown && b.interactable && b.rect) {
      const since = events.length;
      await page.touchscreen.tap(b.x, b.y);
      const clicked = () => events.slice(since).some((e) => e.event === 'click' && e.path === path);
      for (let i = 0; i < 20 && !clicked(); ++i) await page.waitForTimeout(100);
      if (clicked()) { step(`tapped ${path} at (${b.x.toFixed(0)}, ${b.y.toFixed(0)})`); return; }
    }
    if (Date.now() > until) fail(`could not tap ${path} within ${seconds} s (${b ? JSON.stringify(b) : 'not listed'})`);
    await page.waitForTimeout(300);
  }
}

// One finger put down at `from`, moved to `to` in steps, held, and lifted: CDP touch events, as a phone sends.
async function drag(id, from, to, holdMs) {
  const point = (p) => [{ x: p[0], y: p[1], id, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const p = [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await page.waitForTimeout(40);
  }
  await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// A short drag on the look pad, the same length in CSS pixels on any phone: the degrees it turned the monster.
async function lookDrag() {
  await drag(2, [phone.width * 0.62, phone.height * 0.4], [phone.width * 0.65, phone.height * 0.4], 300);
  await waitFor('the look pad let go', () => touches('look', 'up').length > 0, 10);
  const [lDown, lUp] = [touches('look', 'down')[0], touches('look', 'up')[0]];
  if (!lDown) fail('the look pad never took the finger');
  return Math.abs(((lUp.heading - lDown.heading + 540) % 360) - 180);
}

function touches(control, phase) {
  return events.filter((e) => e.event === 'touch_control' && e.control === control && e.phase === phase);
}

try {
  await mkdir(artefacts, { recursive: true });

  // Download size: what a phone fetches, gzipped as a web server would send it.
  let gzipped = 0;
  for (const f of ['index.wasm', 'index.js', 'index.data']) {
    gzipped += gzipSync(await readFile(join(pageDir, f)), { level: 9 }).length;
  }
  figures.download_gzipped_mb = +(gzipped / 1e6).toFixed(2);

  // 1. The consent, the menu, the store and the level selection, by taps, into level 1.
  await newPhone(phone.dpr);
  await open('seed=1');
  await waitFor('the boot scene', (e) => e.event === 'scene_loaded' && e.name === 'Boot', 30);
  const firstFrame = await waitFor('the first frame', (e) => e.event === 'log' && /^window /.test(e.text), 30);
  figures.first_frame_s = +((firstFrame.at - loadStart) / 1000).toFixed(2);
  await waitFor('the consent', (e) => e.event === 'active' && e.path === 'BootCanvas/PrivecyP' && e.active, 30);
  await shot('1-consent');
  // Browsers keep sound locked until a tap; the first one lets it out.
  const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  figures.sound_before_tap = await sound();
  await tap('BootCanvas/PrivecyP/Card/AcceptBtn');
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 })
    .catch(() => fail(`the sound is still ${figures.sound_before_tap} after the first tap`));
  step(`the sound was ${figures.sound_before_tap} until the first tap, and runs after it`);
  await waitFor('the menu', (e) => e.event === 'scene_loaded' && e.name === 'MenuScene', 60);
  await page.waitForTimeout(500);
  await shot('2-menu');
  await tap('MenuCanvas/MenuPanel/PlayBtn');
  await page.waitForTimeout(500);
  await shot('3-store');
  await tap('MenuCanvas/StorePanel/ActionColumn/SelectBtn');
  await tap('MenuCanvas/LevelSelectionPanel/Modespanle/Mode1Btn');
  await page.waitForTimeout(500);
  await shot('4-levels');
  await tap('MenuCanvas/LevelSelectionPanel/Mode1/LevelsButton1/Level1');
  await waitFor('level 1', (e) => e.event === 'scene_loaded' && e.name === 'Gameplay', 60);
  await page.waitForTimeout(3000);
  await shot('5-level1-tutorial');
  // The first level's tutorial talks first; the controls come up after it.
  await waitFor('the touch controls', (e) => e.event === 'active' && e.path === 'TouchControls' && e.active, 90);
  await page.waitForTimeout(1000);
  await shot('6-level1-controls');
  // The same in CSS pixels: the picture README shows.
  await page.screenshot({ path: join(artefacts, 'phone-915x412.png'), scale: 'css' });

  // 2. The stick on the left half moves the monster; the look pad on the right half turns it.
  await drag(1, [phone.width * 0.2, phone.height * 0.65], [phone.width * 0.2, phone.height * 0.35], 1500);
  await waitFor('the stick let go', () => touches('stick', 'up').length > 0, 10);
  const [sDown, sUp] = [touches('stick', 'down')[0], touches('stick', 'up')[0]];
  if (!sDown) fail('the stick never took the finger');
  const moved = Math.hypot(sUp.position[0] - sDown.position[0], sUp.position[2] - sDown.position[2]);
  figures.stick_move_m = +moved.toFixed(2);
  if (moved < 1) fail(`the stick moved the monster ${moved.toFixed(2)} m`);
  step(`the stick moved the monster ${moved.toFixed(2)} m in ${(sUp.time - sDown.time).toFixed(2)} s of game time`);
  // A short drag: the pad turns the monster in proportion, up to half a turn at its rim.
  const turned = await lookDrag();
  figures.look_turn_deg = +turned.toFixed(1);
  if (turned < 10 || turned > 170) fail(`a short drag on the look pad turned the monster ${turned.toFixed(1)}°`);
  step(`the look pad turned the monster ${turned.toFixed(1)}°`);
  await shot('7-after-touch');

  // The page out of sight (another tab, the phone locked) pauses the level and stops the sound.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForTimeout(300);
  const hiddenSound = await sound();
  await setHidden(false);
  await waitFor('the pause screen', (e) => e.event === 'active' && e.path === 'Panels/PauseScreen' && e.active, 10);
  if (hiddenSound !== 'suspended') fail(`out of sight the sound was ${hiddenSound}`);
  await page.waitForTimeout(500);
  await shot('7b-paused-on-return');
  step('out of sight the sound stopped, and the level came back paused');

  // 3. A level played by the bot, from the query string, to its end. The software renderer draws a
  // phone's 2.6 pixels a point at a few frames a second, too coarse for the bot's timing: this phone has one.
  await newPhone(1);
  // The touch controls keep their size in CSS pixels: the same drag turns as far as on the denser phone.
  await open('scene=Gameplay&level=1&seed=1');
  await waitFor('the touch controls', (e) => e.event === 'active' && e.path === 'TouchControls' && e.active, 60);
  const turnedAt1 = await lookDrag();
  figures.look_turn_deg_dpr1 = +turnedAt1.toFixed(1);
  if (Math.abs(turnedAt1 - turned) > 5)
    fail(`the same drag turned the monster ${turned.toFixed(1)}° at ${phone.dpr} pixels a point, ${turnedAt1.toFixed(1)}° at 1`);
  step(`the same drag turned the monster ${turnedAt1.toFixed(1)}° at 1 pixel a point`);
  await shot('7c-touch-controls-dpr1');
  await open('scene=Gameplay&level=1&bot=1&seed=1');
  const start = Date.now();
  const end = await waitFor('the level to end', (e) => e.event === 'level_end', 300);
  const gameSeconds = end.seconds;
  figures.bot_level1 = `${end.outcome} in ${gameSeconds} s of game time, ${((Date.now() - start) / 1000).toFixed(0)} s real`;
  const frames = events.filter((e) => e.frame !== undefined).reduce((m, e) => Math.max(m, e.frame), 0);
  figures.bot_level1_fps = +(frames / ((Date.now() - start) / 1000)).toFixed(1);
  if (end.outcome !== 'victory') fail(`the bot's level ended in ${end.outcome}`);
  step(`the bot won level 1 (${figures.bot_level1})`);
  // Every buzz the game played (the trace's rumble) reached the phone's vibration, as long.
  const rumbles = events.filter((e) => e.event === 'rumble').map((e) => Math.round(e.seconds * 1000));
  const buzzes = await page.evaluate(() => window.sqBuzzes);
  figures.buzzes = buzzes.length;
  if (rumbles.length === 0) fail('the bot\'s level played no rumble');
  if (JSON.stringify(buzzes.slice(0, rumbles.length)) !== JSON.stringify(rumbles))
    fail(`the phone buzzed ${JSON.stringify(buzzes)} ms for the rumbles ${JSON.stringify(rumbles)} ms`);
  step(`the phone buzzed for each of the ${rumbles.length} rumbles`);
  // The level's screens pay the coins a few seconds after its end.
  const cash = await waitFor('the coins paid', (e) => e.event === 'pref' && e.key === 'TotalCash', 60);
  await shot('8-level-won');
  // Saved progress goes on to IndexedDB after each write; the reload waits for the last one.
  await page.waitForFunction(() => Module.sqSaving && !Module.sqSaving.syncing && Module.sqSaving.synced > 0);

  // 4. A reload keeps every coin.
  await open('scene=MenuScene');
  const coins = await waitFor('the coins on the menu',
    (e) => e.event === 'text' && e.path === 'MenuCanvas/MenuPanel/CoinsTextPlate/CoinsText', 60);
  if (coins.text !== String(cash.value)) fail(`after a reload the menu shows ${coins.text} coins, not ${cash.value}`);
  step(`after a reload the menu shows the ${coins.text} coins saved`);
  await page.waitForTimeout(500);
  await shot('9-coins-kept');

  // A second tab of the game while this one is open plays without saving, and says so.
  const second = await context.newPage();
  second.on('console', onConsole);
  events = [];
  await second.goto(`${origin}/?trace=1&scene=MenuScene`);
  const notice = await waitFor('the second tab\'s notice', (e) => e.event === 'notice', 30);
  await second.waitForTimeout(500);
  await second.screenshot({ path: join(artefacts, '10-second-tab.png') });
  await second.close();
  step(`a second tab does not save: "${notice.text}"`);

  // The browser's back button is the back key: on the menu it asks whether to quit, and quitting goes
  // back to the page's start screen.
  await page.evaluate(() => history.back());
  await waitFor('the quit question', (e) => e.event === 'active' && e.path === 'MenuCanvas/QuitPanel' && e.active, 20);
  await page.waitForTimeout(500);
  await shot('11-back-asks-to-quit');
  await tap('MenuCanvas/QuitPanel/Card/YesBtn');
  await waitFor('the start screen', (e) => e.event === 'page_ended', 20);
  if (await page.evaluate(() => document.getElementById('ended').hidden)) fail('no start screen after quitting');
  await shot('12-quit-start-screen');
  step('back asks to quit, and quitting shows the start screen');

  // 5. Installed, it plays offline: the service worker holds every file of the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await open('scene=MenuScene');
  await waitFor('the menu, offline', (e) => e.event === 'scene_loaded' && e.name === 'MenuScene', 60);
  await shot('13-offline');
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  if (manifest.display !== 'fullscreen' || manifest.orientation !== 'landscape' || manifest.icons.length < 2)
    fail(`the manifest does not make a full-screen landscape app: ${JSON.stringify(manifest)}`);
  await context.setOffline(false);
  step('offline, the page opens from its service worker, with its manifest');

  // Turned upright the page asks to be turned back; turned back, the game draws the whole screen again.
  await page.setViewportSize({ width: phone.height, height: phone.width });
  await page.waitForTimeout(1000);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  await shot('14-upright');
  if (hint === 'none') fail('no "turn your phone" hint in portrait');
  await page.setViewportSize({ width: phone.width, height: phone.height });
  await page.waitForFunction((w) => document.getElementById('canvas').width === w, phone.width, { timeout: 10000 })
    .catch(() => fail('the canvas did not take the screen again after turning back'));
  await shot('15-turned-back');
  step('upright, the page asks to turn the phone; turned back, the canvas fills the screen again');

  await writeFile(join(artefacts, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  step(`figures: ${JSON.stringify(figures)}`);
  step('passed');
} catch (e) {
  step(`figures so far: ${JSON.stringify(figures)}`);
  console.log(`browser test: FAILED: ${e.message}`);
  await shot('failure').catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
