// Debian's headless Chromium driven by puppeteer-core, with the page opened
// from file:// and every request that would leave the page refused and kept
// for the tests to fail on.
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

import { pagePath } from "./project.mjs";

export const pageUrl = pathToFileURL(pagePath).href;
const allowedSchemes = /^(file|data|blob):/;

// Debian's Chromium, or the one CHROMIUM names; other systems install it
// under other names.
function chromiumPath() {
  const candidates = [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser", "/usr/bin/google-chrome"];
  return candidates.find((path) => path && existsSync(path)) ?? "/usr/bin/chromium";
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "animal-check-chromium-"));
  const args = [
    "--disable-gpu", "--disable-dev-shm-usage", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  // A long file keeps the page busy for a while: the protocol waits for it.
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 600000 });
  const leavingRequests = [];
  const dataRequests = [];
  return {
    browser,
    leavingRequests,
    dataRequests,
    // A fresh page on the checker, ready to check; width and dark as given.
    async open({ width = 1280, height = 900, dark = false } = {}) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      if (dark) await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (request.url().startsWith("data:")) dataRequests.push(request.url().slice(0, 60));
        if (allowedSchemes.test(request.url())) return request.continue();
        leavingRequests.push(request.url());
        return request.abort();
      });
      const errors = [];
      page.on("pageerror", (error) => errors.push(String(error)));
      page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
      page.errors = errors;
      // A question the page asks (edits not saved) is answered yes, and kept.
      page.dialogs = [];
      page.on("dialog", async (dialog) => {
        page.dialogs.push({ type: dialog.type(), message: dialog.message() });
        await dialog.accept();
      });
      await page.goto(pageUrl);
      await page.waitForSelector("body[data-ready]");
      return page;
    },
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
    // The largest peak memory (resident, MB) of the browser's page
    // processes, as Linux counts it; null where it cannot be read.
    async rendererPeakMb() {
      try {
        const session = await browser.target().createCDPSession();
        const { processInfo } = await session.send("SystemInfo.getProcessInfo");
        await session.detach();
        const peaks = processInfo.filter((p) => p.type === "renderer").map((p) =>
          Number(readFileSync(`/proc/${p.id}/status`, "utf8").match(/VmHWM:\s*(\d+)/)[1]) / 1024);
        return peaks.length > 0 ? Math.round(Math.max(...peaks)) : null;
      } catch {
        return null;
      }
    },
  };
}

const checksOf = (page) => page.$eval("body", (body) => Number(body.dataset.checks ?? 0));

// Runs action, which makes one check happen, and waits for that check.
export async function oneCheck(page, action) {
  const before = await checksOf(page);
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.checks ?? 0) >= n, {}, before + 1);
  const after = await checksOf(page);
  if (after !== before + 1) throw new Error(`one choice made ${after - before} checks`);
}

export async function choose(page, selector, path) {
  const input = await page.$(selector);
  await input.uploadFile(path);
}

// A description chosen while an animal file is in place is checked with it
// at once; chosen before any, it waits for the animal file.
export async function chooseDescription(page, path) {
  const action = () => choose(page, "input#description", path);
  if (await page.$eval("body", (body) => "checks" in body.dataset)) await oneCheck(page, action);
  else await action();
}

// Drops files ({ name, bytes }) on the drop zone as a browser would, or on
// target at the point at ({ x, y } in the window).
export async function dropFiles(page, files, { target = "#drop-zone", at = { x: 0, y: 0 } } = {}) {
  const payload = files.map(({ name, bytes }) => ({ name, base64: Buffer.from(bytes).toString("base64") }));
  await page.evaluate((items, selector, point) => {
    const transfer = new DataTransfer();
    for (const { name, base64 } of items) {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      transfer.items.add(new File([bytes], name));
    }
    document.querySelector(selector).dispatchEvent(new DragEvent("drop", {
      dataTransfer: transfer, bubbles: true, cancelable: true, clientX: point.x, clientY: point.y,
    }));
  }, payload, target, at);
}

// Makes a save link's blob: one that makes it only when followed (a large
// report) is followed once, and the download it then starts held back.
export function readySaveLink(page, selector = "a#save-report") {
  return page.$eval(selector, (link) => new Promise((resolve) => {
    if (link.href.startsWith("blob:")) return resolve();
    const holdBack = (event) => event.preventDefault();
    window.addEventListener("click", holdBack);
    link.click();
    const made = () => {
      if (!link.href.startsWith("blob:")) return setTimeout(made, 20);
      window.removeEventListener("click", holdBack);
      return resolve();
    };
    made();
  }));
}

// The bytes behind a save link (a#save-report unless told), and the name it saves under.
export async function savedReport(page, selector = "a#save-report") {
  await readySaveLink(page, selector);
  const { href, download, base64 } = await page.$eval(selector, async (link) => {
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { href: link.href, download: link.download, base64: btoa(binary) };
  });
  return { href, download, bytes: Buffer.from(base64, "base64") };
}

export const savedAnimal = (page) => savedReport(page, "a#save-animal");

// The figures of the count chips at the top (of kinds, all three unless
// told), their thousands grouped as the page writes them.
export const shownCounts = (page, kinds = ".count") =>
  page.$$eval(`#counts ${kinds} strong`, (numbers) => numbers.map((n) => Number(n.textContent.replace(/,/g, ""))));

// Runs action (typing), waits for the check it brings, and for the page
// to fall quiet, so that the bytes and the report belong to the last key.
export async function afterTyping(page, action) {
  const before = await checksOf(page);
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.checks ?? 0) > n, {}, before);
  let checks;
  do {
    checks = await checksOf(page);
    await new Promise((resolve) => setTimeout(resolve, 300));
  } while (checks !== await checksOf(page));
}

// Puts the editor's cursor just after the first place its text holds
// needle (its very end when there is no needle).
export async function cursorAfter(page, needle) {
  await page.focus("#editor");
  await page.$eval("#editor", (editor, text) => {
    const at = text === null ? editor.value.length : editor.value.indexOf(text) + text.length;
    if (at < text?.length) throw new Error(`the editor holds no ${text}`);
    editor.setSelectionRange(at, at);
  }, needle ?? null);
}
