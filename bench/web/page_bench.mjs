// The web page's figures, measured in headless Chromium with the site served
// from this machine, by hand (they are no tests):
//   node bench/web/page_bench.mjs [build-web/site] [build/bench/kelvox_bench]
// - the page usable: from navigation to the core started and the window ready;
// - the size of the whole site;
// - the heaviest tick, 0 to 600 pictures at once, with the painting of the
//   culture (a read of one of its pixels makes the canvas draw at once);
// - planning the default run (planning and filling its series) in WebAssembly,
//   its first runs and once the browser has optimised the module, beside the
//   same in the native program's benchmark.
import { execFileSync } from "node:child_process";
import { readdir, stat } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(fileURLToPath(import.meta.url), "../../..");
const site = resolve(process.argv[2] || join(root, "build-web/site"));
const nativeBench = resolve(process.argv[3] || join(root, "build/bench/kelvox_bench"));
process.env.KELVOX_WEB_FOLDER = join(root, "web");
process.env.KELVOX_SITE = site;
const { launchBrowser, guardRequests, serveSite } = await import(join(root, "tests/web/support.mjs"));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const rounds = 15;

async function siteBytes(folder) {
  let total = 0;
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    total += entry.isDirectory() ? await siteBytes(path) : (await stat(path)).size;
  }
  return total;
}

// Times every timer callback of the page and what it left in the culture's
// description, so that the tick that showed all 600 pictures at once is found.
function timeTicks() {
  const original = window.setTimeout;
  window.kelvoxTicks = [];
  window.setTimeout = (callback, delay, ...rest) => original(() => {
    const before = document.getElementById("cultureDescription")?.textContent;
    const start = performance.now();
    callback(...rest);
    document.getElementById("shCulture")?.getContext("2d").getImageData(0, 0, 1, 1);
    const time = performance.now() - start;
    window.kelvoxTicks.push({ before, after: document.getElementById("cultureDescription")?.textContent, time });
  }, delay);
  // The moment the window is ready to be used.
  new MutationObserver(() => {
    if (document.body?.dataset.ready === "true" && window.kelvoxReady === undefined) {
      window.kelvoxReady = performance.now();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
}

const browser = await launchBrowser();
const server = await serveSite(site);
const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
await guardRequests(context, server.origin);
await context.addInitScript(timeTicks);
const page = await context.newPage();

const usable = [];
for (let i = 0; i < rounds; ++i) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.kelvoxReady !== undefined);
  usable.push(await page.evaluate(() => window.kelvoxReady));
}

// A culture that grows more than a thousandfold within its first hour: its
// first frame shows no picture, its second all 600. The page is loaded once
// and the run started again for each round, as a class does it.
const heaviest = [];
await page.goto(server.url);
await page.waitForFunction(() => window.kelvoxReady !== undefined);
for (const [id, text] of [["edBacteria", "0.0001"], ["edNutrient", "10"], ["edGrowthRate", "50"],
                          ["edYieldCoeff", "0.5"], ["edMaintenance", "0"]]) await page.fill(`#${id}`, text);
for (let i = 0; i < rounds; ++i) {
  await page.evaluate(() => { window.kelvoxTicks = []; });
  await page.click("#mFile");
  await page.click("#mFileNew");
  await page.click("#btStart");
  await page.waitForFunction(() => window.kelvoxTicks.some((t) => t.after?.startsWith("600 ")));
  const tick = await page.evaluate(() => window.kelvoxTicks.find(
    (t) => t.before?.startsWith("no bacteria") && t.after?.startsWith("600 ")));
  if (!tick) throw new Error("no tick went from 0 to 600 pictures");
  heaviest.push(tick.time);
}

const planning = await page.evaluate(async (count) => {
  const core = await window.KelvoxCore();
  const session = new core.WebSession();
  session.setCultureSize(1250, 637);
  const fields = session.initialFields();
  const times = [];
  // The browser runs the module first as its baseline compiler made it, and
  // after about a hundred plannings as its optimising compiler did: the first
  // twenty and the last ones are kept apart.
  const warm = 300;
  for (let i = 0; i < warm + count; ++i) {
    const start = performance.now();
    session.startOrStop(fields);
    if (i < 20 || i >= warm) times.push(performance.now() - start);
    session.startOrStop(fields);
    session.newRun();
  }
  session.delete();
  return { first: times.slice(0, 20), optimised: times.slice(20) };
}, rounds * 4);
await browser.close();
await server.close();

const native = JSON.parse(execFileSync(nativeBench, [
  "--benchmark_filter=BM_PlanRunDefault|BM_FillSeriesDefault", "--benchmark_format=json",
  "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"]).toString());
const nativeMedian = (name) => {
  const row = native.benchmarks.find((b) => b.name === `${name}_median`);
  const scale = { ms: 1, us: 1e-3, ns: 1e-6 }[row.time_unit];
  return row.real_time * scale;
};
const nativePlanning = nativeMedian("BM_PlanRunDefault") + nativeMedian("BM_FillSeriesDefault");

const rows = [
  ["Page usable after navigation (median)", `${median(usable).toFixed(0)} ms`, "≤ 500 ms"],
  ["Whole site", `${((await siteBytes(site)) / 1e6).toFixed(2)} MB`, "≤ 1.5 MB"],
  ["Heaviest tick, 0 to 600 pictures, with its paint (median)", `${median(heaviest).toFixed(2)} ms`, "≤ 4 ms"],
  ["Planning the default run in WebAssembly, first 20 (median)", `${median(planning.first).toFixed(2)} ms`, ""],
  ["The same, optimised (median)", `${median(planning.optimised).toFixed(2)} ms`, ""],
  ["The same, native (plan + fill, medians)", `${nativePlanning.toFixed(2)} ms`, ""],
  ["WebAssembly optimised / native", `${(median(planning.optimised) / nativePlanning).toFixed(2)}`, "≤ 3"],
];
for (const [what, value, goal] of rows) console.log(`${what.padEnd(60)} ${value.padStart(10)}   ${goal}`);
