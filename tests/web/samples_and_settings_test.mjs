// Samples, bundled and from the user's computer, Reset, and the settings that
// the page keeps for the next visit; a run at a short interval plays to its end.
import { mkdtemp, readFile, rm, truncate, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { check, checkEqual, answerInputBox, chooseMenuItem, openPage, readOuts, runTest,
         takeMessage } from "./support.mjs";

const sourceFolder = process.env.KELVOX_SOURCE;
const boxEnd = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

async function fieldValues(page) {
  return page.evaluate(() => ["edBacteriaName", "edNutrientName", "edBacteria", "edNutrient",
                              "edGrowthRate", "edHalfSaturation", "edYieldCoeff", "edMaintenance"]
    .map((id) => document.getElementById(id).value).join(" | "));
}

// A file given by its name and bytes, or by its path.
async function upload(page, name, buffer = null) {
  await page.click("#btSamples");
  await page.waitForSelector("#samplesBox[open]");
  await page.setInputFiles("#sampleFile", buffer ? { name, mimeType: "text/plain", buffer } : name);
}

async function helpText(page) {
  await page.waitForSelector("#helpWindow[open]");
  const text = await page.textContent("#memoHelp");
  await page.click("#helpClose");
  return text;
}

await runTest(async (browser) => {
  const { context, page } = await openPage(browser);

  // The bundled samples are the files of samples/, each loaded as the desktop
  // loads it: names as written, r and a in the user's notation.
  await page.click("#btSamples");
  const listed = await page.$$eval("#sampleList button", (buttons) => buttons.map((b) => b.textContent));
  checkEqual(listed.length, 9, `bundled samples ${listed.join(", ")}`);
  check(listed.includes("Escherichia_coli_ML30_galactose.txt"), "the galactose sample is listed");
  await page.click('#sampleList button:text-is("Pseudomonas_putida_phenol.txt")');
  const file = await readFile(join(sourceFolder, "samples", "Pseudomonas_putida_phenol.txt"), "utf8");
  const line = (key) => file.split(/\r?\n/).find((l) => l.startsWith(key)).slice(key.length + 1);
  checkEqual(await page.inputValue("#edBacteriaName"), line("Bacteria"), "sample's bacteria");
  checkEqual(await page.inputValue("#edNutrientName"), line("Nutrient"), "sample's nutrient");
  checkEqual(await page.inputValue("#edGrowthRate"), line("R").replace(",", "."), "sample's r");
  checkEqual(await page.inputValue("#edBacteria"), "0.0046", "N0 stays");
  await chooseMenuItem(page, "mHelp", "mHelpSample");
  check((await helpText(page)).includes("File: samples/Pseudomonas_putida_phenol.txt"),
        "About this sample names the file");

  // A file of the user's own, and one too large to be a sample.
  await upload(page, "Bacillus.txt",
               Buffer.from("Bacteria=Bacillus subtilis\r\nNutrient=sucrose\r\nR=0,9\r\nA=12 (mg/l)\r\n# mine\r\n"));
  await page.waitForFunction(() => document.getElementById("edBacteriaName").value === "Bacillus subtilis");
  checkEqual(await page.inputValue("#edHalfSaturation"), "0.012", "uploaded a in g/l");
  await chooseMenuItem(page, "mHelp", "mHelpSample");
  const about = await helpText(page);
  check(about.includes("File: Bacillus.txt") && about.includes("mine"), `About this sample: ${about}`);
  // One byte beyond the limit, and a file of 200 MiB, of which the page reads
  // no more than that.
  const folder = await mkdtemp(join(tmpdir(), "kelvox-upload-test-"));
  const large = join(folder, "huge.txt");
  await writeFile(large, "");
  for (const size of [16 * 1024 * 1024 + 1, 200 * 1024 * 1024]) {
    await truncate(large, size);
    await upload(page, large);
    const refused = await takeMessage(page);
    checkEqual(refused.text, `File is larger than 16 MiB.${boxEnd}`, `a file of ${size} bytes`);
  }
  await rm(folder, { recursive: true });
  checkEqual(await page.inputValue("#edBacteriaName"), "Bacillus subtilis", "fields kept after a bad file");

  // Reset: the default culture, the read-outs empty and Start ready.
  await page.fill("#edBacteria", "0.01");
  await page.click("#btStart");
  await page.waitForFunction(() => document.getElementById("edSimBacteria").value !== "");
  await chooseMenuItem(page, "mFile", "mFileReset");
  checkEqual(await fieldValues(page),
             "Escherichia coli | glucose at 37 ºC | 0.0046 | 0.6 | 1.35 | 0.004 | 0.23 | 0.25", "after Reset");
  checkEqual((await readOuts(page)).join(""), "", "read-outs after Reset");
  checkEqual(await page.textContent("#btStart"), "Start", "Start after Reset");
  check(await page.evaluate(() => document.activeElement.id === "btStart"), "Start has the focus");

  // A short interval: the run plays to its end.
  await chooseMenuItem(page, "mSettings", "mSettingsTime", "mSettingsTimeCustom");
  await answerInputBox(page, "0.01");
  await page.click("#btStart");
  await page.waitForFunction(() => document.getElementById("btStart").disabled, null, { timeout: 20000 });
  checkEqual((await readOuts(page))[0], "43 h", "the run's last hour");
  checkEqual(await page.textContent("#cultureDescription"), "no bacteria shown, nutrient 0 % left",
             "the culture at the end");

  // Settings kept for the next visit.
  await chooseMenuItem(page, "mSettings", "mSettingsMaintenance0");
  await chooseMenuItem(page, "mSettings", "mSettingsEndAt");
  await answerInputBox(page, "24");
  await chooseMenuItem(page, "mSettings", "mSettingsLag");
  await answerInputBox(page, "1.5");
  await chooseMenuItem(page, "mSettings", "mSettingsDisplay", "mSettingsDisplay75");
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  const ticks = async (page) => page.evaluate(() => ["mSettingsMaintenance0", "mSettingsTimeAuto",
    "mSettingsTimeCustom", "mSettingsEndAt", "mSettingsLag", "mSettingsDisplay75", "mSettingsDisplayAuto"]
    .map((id) => `${id}=${document.getElementById(id).getAttribute("aria-checked")}`).join(" "));
  checkEqual(await ticks(page),
             "mSettingsMaintenance0=false mSettingsTimeAuto=false mSettingsTimeCustom=true " +
             "mSettingsEndAt=true mSettingsLag=true mSettingsDisplay75=true mSettingsDisplayAuto=false",
             "settings after a reload");
  await chooseMenuItem(page, "mSettings", "mSettingsLag");
  await page.waitForSelector("#inputBox[open]");
  checkEqual(await page.inputValue("#inputText"), "1.5", "the lag after a reload");
  await page.click("#inputCancel");
  // At 75 % the designed text would be below 12 pixels: the window is arranged.
  check(await page.evaluate(() => document.getElementById("stage").classList.contains("arranged")),
        "75 % arranges the window");

  await context.close();

  // A stored value that is bad is ignored and its default used. A page of its
  // own: the one before may still store its settings as its boxes close.
  const fresh = await openPage(browser);
  await fresh.page.evaluate(() => localStorage.setItem("kelvox.settings",
    "zeroMaintenance=maybe\ncustomInterval=1\ninterval=-5\nendAt=0.5\nlag=abc\ndisplaySize=huge\n"));
  await fresh.page.reload();
  await fresh.page.waitForSelector("body[data-ready=true]");
  checkEqual(await ticks(fresh.page),
             "mSettingsMaintenance0=true mSettingsTimeAuto=false mSettingsTimeCustom=true " +
             "mSettingsEndAt=false mSettingsLag=false mSettingsDisplay75=false mSettingsDisplayAuto=true",
             "bad stored settings");
  await chooseMenuItem(fresh.page, "mSettings", "mSettingsTime", "mSettingsTimeCustom");
  await fresh.page.waitForSelector("#inputBox[open]");
  checkEqual(await fresh.page.inputValue("#inputText"), "1", "the default interval instead of a bad one");
  await fresh.context.close();
});
