// The request guard of the browser tests can fail: a page that asks another
// host for a picture and a script is caught with both addresses.
import { checkEqual, guardRequests, runTest, serveSite } from "./support.mjs";
import { mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

await runTest(async (browser) => {
  const folder = await mkdtemp(join(tmpdir(), "kelvox-guard-"));
  await writeFile(join(folder, "index.html"),
                  '<img src="http://example.invalid/p.png"><script src="https://cdn.example.invalid/s.js"></script>');
  const server = await serveSite(folder);
  try {
    const context = await browser.newContext();
    const refused = await guardRequests(context, server.origin);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForLoadState("load");
    checkEqual(refused.sort().join(" "),
               "http://example.invalid/p.png https://cdn.example.invalid/s.js", "requests caught");
    await context.close();
  } finally {
    await server.close();
  }
});
