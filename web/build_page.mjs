// Writes the single-file page: each <link rel="stylesheet" href="..."> and
// <script src="..."></script> of page.html is replaced by that file's text,
// so the page opens from disk with nothing left to load. The script named
// checker-module.js is the emscripten output, wasm and all. A
// <script type="application/octet-stream" data-file="..."></script> gets that
// file's bytes in base64 (the template the page offers), whatever they hold,
// and a <script type="text/plain" data-sources="A B"></script> the text of
// those files one after another (a worker's script, which the page starts).
// Usage: node build_page.mjs PAGE.html CHECKER_MODULE.js OUT.html
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";

const [pagePath, checkerPath, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error("usage: node build_page.mjs PAGE.html CHECKER_MODULE.js OUT.html");
  process.exit(2);
}
const pageDir = dirname(pagePath);

// An inlined file that held its own closing tag would end the element early.
function textOf(name, tag) {
  const text = readFileSync(name === "checker-module.js" ? checkerPath : resolve(pageDir, name), "utf8");
  if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`${name} contains </${tag}`);
  return text;
}
const inlined = (name, tag) => `<${tag}>\n${textOf(name, tag)}\n</${tag}>`;

const page = readFileSync(pagePath, "utf8")
  .replace(/(<script type="application\/octet-stream"[^>]*) data-file="([^"]+)"><\/script>/g,
           (_, start, name) => `${start}>${readFileSync(resolve(pageDir, name)).toString("base64")}</script>`)
  .replace(/(<script type="text\/plain"[^>]*) data-sources="([^"]+)"><\/script>/g,
           (_, start, names) => `${start}>\n${names.split(" ").map((name) => textOf(name, "script")).join("\n")}\n</script>`)
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => inlined(name, "style"))
  .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => inlined(name, "script"));
const left = page.match(/<(?:script|link|img)\b[^>]*\b(?:src|href)=/i);
if (left) throw new Error(`page.html still refers to a file: ${left[0]}`);
writeFileSync(outPath, page);
