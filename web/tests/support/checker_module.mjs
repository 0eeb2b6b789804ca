// Loads the page's checker module under Node, through the same script the
// page uses (src/checker.js) on the same emscripten output.
import { createRequire } from "node:module";
import { join } from "node:path";

import { checkerModulePath, root } from "./project.mjs";

const require = createRequire(import.meta.url);

export async function loadChecker() {
  globalThis.createCheckerModule = require(checkerModulePath);
  require(join(root, "web/src/checker.js"));
  return globalThis.AnimalCheck.checker.loadChecker();
}
