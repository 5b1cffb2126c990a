// The page opens from the disk (file://) and from a static server, shows the
// designed window with the core's initial texts, and fetches nothing from
// anywhere else.
import { check, checkEqual, openPage, runTest, serveSite } from "./support.mjs";

await runTest(async (browser) => {
  const server = await serveSite();
  try {
    for (const [where, options] of [["file", {}], ["server", { url: server.url, origin: server.origin }]]) {
      const { context, page, refused, errors } = await openPage(browser, options);
      checkEqual(await page.title(), "Bacteria growth", `${where}: title`);
      checkEqual(await page.inputValue("#edBacteria"), "0.0046", `${where}: initial biomass`);
      checkEqual(await page.inputValue("#edMaintenance"), "0.25", `${where}: maintenance`);
      checkEqual(await page.textContent("#btStart"), "Start", `${where}: Start`);
      check(await page.isDisabled("#btPause"), `${where}: Pause is disabled at start`);
      checkEqual(await page.getAttribute("#shCulture", "aria-label"), "Culture", `${where}: culture name`);
      checkEqual(await page.textContent("#cultureDescription"), "no bacteria shown, nutrient 100 % left",
                 `${where}: culture description`);
      checkEqual(refused.length, 0, `${where}: requests elsewhere ${refused.join(" ")}`);
      checkEqual(errors.length, 0, `${where}: script errors ${errors.join(" ")}`);
      await context.close();
    }
  } finally {
    await server.close();
  }
});
