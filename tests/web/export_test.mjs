// File > Export run data... and ... per minute... download what the desktop
// exports for the fields' culture and the run's settings: the plain CSV byte
// for byte what `kelvox --series` writes, the spreadsheet's form the same
// numbers in the browser's notation below the culture's lines.
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { answerInputBox, check, checkEqual, chooseMenuItem, openPage, runTest, takeMessage } from "./support.mjs";

const program = process.env.KELVOX_PROGRAM;
const sourceFolder = process.env.KELVOX_SOURCE;

// The culture on the page and the same culture for the program.
const cultures = [
  { name: "default culture", options: [] },
  { name: "Zymomonas mobilis", sample: "Zymomonas_mobilis_glucose.txt", options: [] },
  { name: "Lactobacillus casei", sample: "Lactobacillus_casei_lactose_in_whey.txt", options: [] },
  { name: "m = 0", fields: { edMaintenance: "0" }, options: ["--m", "0"] },
  { name: "lag of 2.5 h", lag: "2.5", options: ["--lag", "2.5"] },
  { name: "end at 12 h", endAt: "12", fields: { edNutrient: "1.5" }, options: ["--end-at", "12", "--S0", "1.5"] },
];

function seriesOf(culture, everyMinute) {
  const options = culture.sample
    ? ["--sample", join(sourceFolder, "samples", culture.sample), ...culture.options] : culture.options;
  return execFileSync(program, [...options, "--series", "-", ...(everyMinute ? ["--every-minute"] : [])],
                      { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, maxBuffer: 1 << 28 });
}

async function setUp(page, culture) {
  if (culture.sample) {
    await page.click("#btSamples");
    await page.click(`#sampleList button:text-is("${culture.sample}")`);
  }
  for (const [id, text] of Object.entries(culture.fields || {})) await page.fill(`#${id}`, text);
  if (culture.lag) {
    await chooseMenuItem(page, "mSettings", "mSettingsLag");
    await answerInputBox(page, culture.lag);
  }
  if (culture.endAt) {
    await chooseMenuItem(page, "mSettings", "mSettingsEndAt");
    await answerInputBox(page, culture.endAt);
  }
}

// The table the page downloads for the menu item and the form chosen.
async function download(page, item, form) {
  await chooseMenuItem(page, "mFile", item);
  await page.waitForSelector("#choiceBox[open]");
  const [file] = await Promise.all([page.waitForEvent("download"),
                                    page.click(`#choiceList li:nth-child(${form}) button`)]);
  return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

function rowsOf(text, separator) {
  return text.split("\r\n").filter((line) => line !== "").map((line) => line.split(separator));
}

await runTest(async (browser) => {
  for (const culture of cultures) {
    const { context, page } = await openPage(browser);
    await setUp(page, culture);
    for (const [item, everyMinute, fileName] of [["mFileExport", false, "kelvox-run.csv"],
                                                 ["mFileExportMinutes", true, "kelvox-run-per-minute.csv"]]) {
      const where = `${culture.name}, ${item}`;
      const expected = seriesOf(culture, everyMinute);
      const plain = await download(page, item, 2);
      checkEqual(plain.name, fileName, `${where}: file name`);
      check(plain.bytes.equals(expected),
            `${where}: the plain CSV differs from kelvox --series (${plain.bytes.length} and ${expected.length} bytes)`);
    }
    await context.close();
  }

  // The spreadsheet's form in German: the numbers of the plain table with a
  // decimal comma, apart by semicolons, below the culture's lines.
  const { context, page } = await openPage(browser, { locale: "de-DE" });
  const plain = rowsOf((await download(page, "mFileExport", 2)).bytes.toString("utf8"), ",");
  const sheet = await download(page, "mFileExport", 1);
  checkEqual(sheet.bytes.subarray(0, 3).toString("hex"), "efbbbf", "a byte-order mark");
  const lines = rowsOf(sheet.bytes.subarray(3).toString("utf8"), ";");
  checkEqual(lines[0].join(";"), "Bakterien;Escherichia coli", "the organism's line, in German");
  const numbers = lines.slice(lines.length - (plain.length - 1));
  checkEqual(numbers.length, plain.length - 1, "one record for each row");
  numbers.forEach((record, k) => {
    checkEqual(record.join(";"), plain[k + 1].join(";").replaceAll(".", ","), `record ${k}`);
  });
  // Bad data: the message, and no table offered.
  await page.fill("#edYieldCoeff", "0");
  await chooseMenuItem(page, "mFile", "mFileExport");
  checkEqual((await takeMessage(page)).text, "Der Ertragskoeffizient muss größer als 0 sein!", "bad data, in German");
  check(!(await page.isVisible("#choiceBox")), "no forms offered for bad data");
  await context.close();
});
