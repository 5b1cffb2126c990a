// Numbers in the browser's language: the decimal separator that
// Intl.NumberFormat gives for it, in the initial texts and the read-outs.
import { checkEqual, openPage, readOuts, runTest } from "./support.mjs";

const languages = [
  ["en-US", "0.0046 0.6 1.35 0.004 0.23 0.25", "0.00460000 g/l", "0.600000 g/l"],
  ["de-DE", "0,0046 0,6 1,35 0,004 0,23 0,25", "0,00460000 g/l", "0,600000 g/l"],
  ["fr-FR", "0,0046 0,6 1,35 0,004 0,23 0,25", "0,00460000 g/l", "0,600000 g/l"],
];

await runTest(async (browser) => {
  for (const [locale, fields, biomass, nutrient] of languages) {
    const { context, page } = await openPage(browser, { locale, clock: true });
    const shown = await page.evaluate(() => ["edBacteria", "edNutrient", "edGrowthRate",
      "edHalfSaturation", "edYieldCoeff", "edMaintenance"].map((id) => document.getElementById(id).value));
    checkEqual(shown.join(" "), fields, `${locale}: initial texts`);
    await page.click("#btStart");
    await page.clock.runFor(10);
    const [, bacteria, , left] = await readOuts(page);
    checkEqual(bacteria, biomass, `${locale}: N at the first frame`);
    checkEqual(left, nutrient, `${locale}: S at the first frame`);
    await context.close();
  }
});
