// Served from this computer, the site is kept by its service worker: after
// one visit a reload without a network still opens it and plays a run. The
// browser finds the web app manifest valid, with its name, icons and start.
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { check, checkEqual, guardRequests, runTest, serveSite, siteFolder } from "./support.mjs";

// A new version of a copy of the site: another title and another worker.
async function newVersion(folder) {
  const page = join(folder, "index.html");
  await writeFile(page, (await readFile(page, "utf8")).replace("<title>Bacteria growth</title>",
                                                                "<title>Bacteria growth, new</title>"));
  const worker = join(folder, "service-worker.js");
  await writeFile(worker, (await readFile(worker, "utf8")).replace(/const cacheName = "kelvox-/, "$&new-"));
}

async function visitOffline(context, url) {
  await context.setOffline(true);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  const title = await page.title();
  await page.close();
  await context.setOffline(false);
  return title;
}

await runTest(async (browser) => {
  const server = await serveSite();
  try {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const refused = await guardRequests(context, server.origin);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector("body[data-ready=true]");
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      // The worker's cache is filled before it becomes active.
      const names = await caches.keys();
      if (!names.some((name) => name.startsWith("kelvox-"))) throw new Error("no cache kept");
    });

    // The manifest as the browser reads it.
    const cdp = await context.newCDPSession(page);
    const { errors, data } = await cdp.send("Page.getAppManifest");
    checkEqual(errors.length, 0, `manifest errors ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(data);
    checkEqual(manifest.short_name, "Kelvox", "the manifest's name");
    checkEqual(manifest.start_url, "./index.html", "the manifest's start");
    check(manifest.icons.some((icon) => icon.sizes === "256x256"), "an icon large enough to install");
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, server.url).href);
      check(response.ok(), `the icon ${icon.src} is there`);
    }

    // The network cut: the reload comes from the kept site.
    await context.setOffline(true);
    const offlineCheck = await page.evaluate(() => fetch("manifest.webmanifest?control", { cache: "no-store" })
      .then((r) => r.ok ? "from the cache" : "refused", () => "refused"));
    checkEqual(offlineCheck, "from the cache", "the worker answers while offline");
    await page.reload();
    await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    await page.click("#btStart");
    await page.waitForFunction(() => document.getElementById("edSimTime").value === "1 h", null, { timeout: 20000 });
    checkEqual(refused.length, 0, `requests elsewhere ${refused.join(" ")}`);
    await context.close();

    // A new version of the site replaces the kept one at the next visit.
    const copy = await mkdtemp(join(tmpdir(), "kelvox-site-"));
    await cp(siteFolder, copy, { recursive: true });
    const copyServer = await serveSite(copy);
    try {
      const visitor = await browser.newContext();
      const first = await visitor.newPage();
      await first.goto(copyServer.url);
      await first.waitForSelector("body[data-ready=true]");
      await first.evaluate(() => navigator.serviceWorker.ready);
      await first.close();
      checkEqual(await visitOffline(visitor, copyServer.url), "Bacteria growth", "the kept version");
      await newVersion(copy);
      const second = await visitor.newPage();
      await second.goto(copyServer.url);
      await second.waitForSelector("body[data-ready=true]");
      checkEqual(await second.title(), "Bacteria growth, new", "online, the new version");
      await second.evaluate(() => navigator.serviceWorker.ready);
      await second.close();
      checkEqual(await visitOffline(visitor, copyServer.url), "Bacteria growth, new", "the new version kept");
      await visitor.close();
    } finally {
      await copyServer.close();
      await rm(copy, { recursive: true, force: true });
    }

    // The control: a browser that has not visited the site gets nothing offline.
    const fresh = await browser.newContext();
    await fresh.setOffline(true);
    const blank = await fresh.newPage();
    const failed = await blank.goto(server.url).then(() => false, () => true);
    check(failed, "without a visit the site does not open offline");
    await fresh.close();
  } finally {
    await server.close();
  }
});
