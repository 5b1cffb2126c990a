// The run on the page shows, hour by hour, the read-outs that the desktop
// program's series give for the same culture: its biomass N with 8 decimals,
// nutrient S with 6, the time in whole hours and the change of N over the
// last minute. The expected texts are made here from the program's
// per-minute table (kelvox --series - --every-minute), formatted on their own.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { check, checkEqual, openPage, readOuts, runTest } from "./support.mjs";

const program = process.env.KELVOX_PROGRAM;
const sourceFolder = process.env.KELVOX_SOURCE;

// The culture on the page and the same culture for the program.
const cultures = [
  { name: "default culture", options: [], maintenance: 0.25 },
  { name: "Zymomonas mobilis", sample: "Zymomonas_mobilis_glucose.txt", maintenance: 0.25 },
  { name: "Pseudomonas putida", sample: "Pseudomonas_putida_phenol.txt", maintenance: 0.25 },
  { name: "m = 0", fields: { edMaintenance: "0" }, options: ["--m", "0"], maintenance: 0 },
];

function seriesOf(culture) {
  const options = culture.sample
    ? ["--sample", join(sourceFolder, "samples", culture.sample)] : culture.options;
  const csv = execFileSync(program, [...options, "--series", "-", "--every-minute"],
                           { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }).toString();
  return csv.trim().split("\n").slice(1).map((line) => line.split(",").map(Number));
}

// Exactly `decimals` decimals, half away from zero, and no sign on a text of
// zeros only.
function fixed(value, decimals) {
  const text = value.toFixed(decimals);
  return /^-[0.]+$/.test(text) ? text.slice(1) : text;
}

function expectedFrames(rows, maintenance) {
  const steps = rows.length - 1;
  const hours = steps / 60;
  const biomass = rows.map((row) => row[1]);
  // With maintenance the run's last frame shows no bacteria.
  if (maintenance !== 0) biomass[steps] = 0;
  const frames = [];
  for (let hour = 0; hour <= hours; ++hour) {
    const i = hour * 60;
    const change = hour === 0 || i === steps ? 0 : rows[i][1] - rows[i - 1][1];
    // ΔN lime while N grows, red while it declines, the field's own colour
    // when it stays.
    const colour = hour === 0 || change === 0 ? "none" : change > 0 ? "rgb(0, 255, 0)" : "rgb(255, 0, 0)";
    frames.push([
      hour === 0 ? "" : `${fixed(hour, 0)} h`,
      `${fixed(biomass[i], 8)} g/l`,
      hour === 0 || change === 0 ? "" : `${fixed(change, 8)} g/l`,
      `${fixed(rows[i][2], 6)} g/l`,
      colour,
    ]);
  }
  return frames;
}

await runTest(async (browser) => {
  for (const culture of cultures) {
    const expected = expectedFrames(seriesOf(culture), culture.maintenance);
    const { context, page } = await openPage(browser, { clock: true });
    if (culture.sample) {
      await page.click("#btSamples");
      await page.click(`#sampleList button:text-is("${culture.sample}")`);
    }
    for (const [id, text] of Object.entries(culture.fields || {})) await page.fill(`#${id}`, text);
    await page.click("#btStart");
    // The first frame after the start-up interval, then one a second.
    await page.clock.runFor(10);
    for (let hour = 0; hour < expected.length; ++hour) {
      const shown = await readOuts(page);
      shown.push(await page.evaluate(() => {
        const field = document.getElementById("edSimBacteriaDiff");
        const colour = getComputedStyle(field).backgroundColor;
        return field.classList.contains("growth") || field.classList.contains("decline") ? colour : "none";
      }));
      checkEqual(shown.join(" | "), expected[hour].join(" | "), `${culture.name}, hour ${hour}`);
      await page.clock.runFor(1000);
    }
    // The tick after the last frame ends the run.
    checkEqual(await page.textContent("#btStart"), "Start", `${culture.name}: Start after the end`);
    check(await page.isDisabled("#btStart"), `${culture.name}: Start disabled at the end`);
    check(await page.isDisabled("#btPause"), `${culture.name}: Pause disabled at the end`);
    checkEqual(await page.textContent("#announcer"), "", `${culture.name}: not yet announced`);
    await page.clock.runFor(100);
    const said = await page.textContent("#announcer");
    check(said.startsWith(`Run ended at ${expected.length - 1} h: largest biomass `),
          `${culture.name}: end announced as "${said}"`);
    await context.close();
  }
});
