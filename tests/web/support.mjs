// What the browser tests of the web page share: Debian's chromium driven by
// playwright-core, a static server on this machine, and a guard that fails a
// test on any request that leaves the page's own place.
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { pathToFileURL } from "node:url";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const webFolder = process.env.KELVOX_WEB_FOLDER;
const { chromium } = require(join(webFolder, "node_modules", "playwright-core"));

export const siteFolder = process.env.KELVOX_SITE;
export const pageFile = join(siteFolder, "index.html");
export const pageFileUrl = pathToFileURL(pageFile).href;

// The browser from the PATH; its sandbox needs a user other than root.
export async function launchBrowser() {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const args = ["--headless", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath, args, headless: true });
}

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css" };

// Serves the site folder, and nothing outside it, on a free port of 127.0.0.1.
export async function serveSite(folder = siteFolder) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
    try {
      if (!file.startsWith(normalize(folder)) || !(await stat(file)).isFile()) throw new Error();
      response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
      response.end(await readFile(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, url: `${origin}/`, close: () => new Promise((r) => server.close(r)) };
}

// Lets a context reach only file:, data: and blob: addresses and the given
// origin; every other request is stopped and kept in the list it gives back.
export async function guardRequests(context, allowedOrigin = null) {
  const refused = [];
  await context.route("**/*", (route) => {
    const url = route.request().url();
    const own = /^(file|data|blob):/.test(url) || (allowedOrigin && url.startsWith(allowedOrigin + "/"));
    if (own) return route.continue();
    refused.push(url);
    return route.abort();
  });
  return refused;
}

// A new page on the site, with the guard, once the core has started.
export async function openPage(browser, { url = pageFileUrl, viewport = { width: 1366, height: 768 },
                                          locale = "en-US", origin = null, clock = false } = {}) {
  const context = await browser.newContext({ viewport, locale });
  const refused = await guardRequests(context, origin);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  // A clock of the test's own: it stands still once the page is ready, and
  // only runFor moves it, however slow the machine.
  const start = new Date("2026-01-05T08:00:00Z");
  if (clock) await page.clock.install({ time: start });
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  if (clock) await page.clock.pauseAt(new Date(start.getTime() + 3600 * 1000));
  return { context, page, refused, errors };
}

// Fails the test with a message when a condition does not hold.
export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function checkEqual(actual, expected, what) {
  if (actual !== expected) {
    throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

// Runs a test's body with a browser, ends the process with its outcome.
export async function runTest(body) {
  const browser = await launchBrowser();
  try {
    await body(browser);
    console.log("passed");
  } catch (error) {
    console.error(error.stack || error);
    process.exitCode = 1;
  } finally {
    await browser.close();
  }
}

// The page's read-outs, as shown.
export async function readOuts(page) {
  return page.evaluate(() => ["edSimTime", "edSimBacteria", "edSimBacteriaDiff", "edSimNutrient"]
    .map((id) => document.getElementById(id).value));
}

// Clicks a menu item through its menus, as a mouse does.
export async function chooseMenuItem(page, ...ids) {
  for (const id of ids) await page.click(`#${id}`);
}

// Answers the input box that a command opened.
export async function answerInputBox(page, text) {
  await page.waitForSelector("#inputBox[open]");
  await page.fill("#inputText", text);
  await page.click("#inputOk");
}

// The open message box's caption and text, closed afterwards with OK.
export async function takeMessage(page) {
  await page.waitForSelector("#messageBox[open]");
  const message = await page.evaluate(() => ({
    caption: document.getElementById("messageCaption").textContent,
    text: document.getElementById("messageText").textContent,
  }));
  await page.click("#messageOk");
  return message;
}
