// The page in German, Spanish and French: every text of its windows, menus
// and boxes is one of the finished translations of the language's i18n file
// (or a text the file keeps as it is), none is left in English where the
// file translates it, and each fits its control at the designed size. The
// language follows the browser's preferred one and Settings > Language.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { check, checkEqual, chooseMenuItem, openPage, runTest } from "./support.mjs";

const sourceFolder = process.env.KELVOX_SOURCE;

function unescape(text) {
  return text.replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#(\d+);/g, (_, decimal) => String.fromCodePoint(Number(decimal))).replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'").replace(/&amp;/g, "&");
}

// The finished translations of a Qt Linguist file, read on their own.
async function catalogue(language) {
  const ts = await readFile(join(sourceFolder, "i18n", `kelvox_${language}.ts`), "utf8");
  const sources = new Set();
  const translations = new Set();
  for (const [, source, attributes, translation] of
       ts.matchAll(/<source>([^<]*)<\/source>\s*<translation([^>]*)>([^<]*)<\/translation>/g)) {
    if (/type=/.test(attributes)) continue;
    sources.add(unescape(source));
    translations.add(unescape(translation));
  }
  return { sources, translations };
}

// The texts of the page's windows, menus and boxes as they stand, with
// whether each fits the control that shows it.
async function pageTexts(page) {
  return page.evaluate(() => {
    const roots = ["fKelvox", "fKelvoxG", "messageBox", "inputBox", "samplesBox", "choiceBox",
                   "helpWindow", "pnAbout"].map((id) => document.getElementById(id));
    const texts = [];
    for (const root of roots) {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const text = node.nodeValue.trim();
        const element = node.parentElement;
        // Left out: what the core writes with the culture's names and numbers,
        // and the boxes' texts, which commands fill.
        if (!text || element.closest("#sampleList, #choiceList, #memoHelp, #aboutText, #cultureDescription, " +
                                     "#stTitle, #stMonod, #graphDescription, #laGrowthHint, #messageText, " +
                                     "#messageCaption, #inputCaption, #inputPrompt, #samplesCaption, " +
                                     "#choiceCaption")) continue;
        texts.push({ text, id: element.id, fits: element.scrollWidth <= element.clientWidth + 1 || element.clientWidth === 0 });
      }
      for (const element of root.querySelectorAll("[title], [aria-label]")) {
        for (const name of ["title", "aria-label"]) {
          if (element.getAttribute(name)) texts.push({ text: element.getAttribute(name), id: `${element.id}@${name}`, fits: true });
        }
      }
    }
    return texts;
  });
}

// Texts that no language translates: the languages' own names in the
// Language menu, and the window's shown values.
const kept = new Set(["English", "Deutsch", "Español", "Français", "×"]);

await runTest(async (browser) => {
  const english = await (async () => {
    const { context, page } = await openPage(browser, { locale: "en-US" });
    await page.click("#btGraph");
    const texts = await pageTexts(page);
    await context.close();
    return texts;
  })();
  for (const [language, locale] of [["de", "de-DE"], ["es", "es-ES"], ["fr", "fr-FR"]]) {
    const { sources, translations } = await catalogue(language);
    const { context, page } = await openPage(browser, { locale });
    checkEqual(await page.getAttribute("html", "lang"), language, `${language}: the page's language`);
    await page.click("#btGraph");
    const texts = await pageTexts(page);
    checkEqual(texts.length, english.length, `${language}: as many texts as in English`);
    texts.forEach((shown, k) => {
      const source = english[k].text;
      if (kept.has(source)) return;
      check(sources.has(source), `${language}: "${source}" (${shown.id}) has no finished translation`);
      check(translations.has(shown.text), `${language}: "${shown.text}" (${shown.id}) is no translation of the file`);
      check(shown.fits, `${language}: "${shown.text}" does not fit ${shown.id}`);
    });
    // The help in the language, from the desktop's own file.
    await page.click("#btClose");
    await chooseMenuItem(page, "mHelp", "mHelpBacteria");
    await page.waitForSelector("#helpWindow[open]");
    const help = (await readFile(join(sourceFolder, `help1.${language}.txt`), "utf8")).split("\n")[0].trim();
    checkEqual((await page.textContent("#memoHelp")).split("\n")[0].trim(), help, `${language}: the help`);
    await context.close();
  }

  // The check can fail: the English page's texts are not all German ones.
  const { translations: german } = await catalogue("de");
  check(english.some(({ text }) => !kept.has(text) && !german.has(text)), "the English page reads as German");

  // Settings > Language: stored, shown at the next load, ticked in the menu.
  const { context, page } = await openPage(browser, { locale: "de-DE" });
  await chooseMenuItem(page, "mSettings", "mSettingsLanguage", "mSettingsLanguageFr");
  checkEqual(await page.getAttribute("html", "lang"), "de", "the language changes at the next load");
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  checkEqual(await page.getAttribute("html", "lang"), "fr", "French after the reload");
  checkEqual(await page.textContent("#mFile"), "Fichier", "the menu in French");
  checkEqual(await page.getAttribute("#mSettingsLanguageFr", "aria-checked"), "true", "French ticked");
  await chooseMenuItem(page, "mSettings", "mSettingsLanguage", "mSettingsLanguageSystem");
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  checkEqual(await page.getAttribute("html", "lang"), "de", "the browser's language again");
  await context.close();
  const { context: other, page: italian } = await openPage(browser, { locale: "it-IT" });
  checkEqual(await italian.getAttribute("html", "lang"), "en", "English for a language Kelvox lacks");
  await other.close();
});
