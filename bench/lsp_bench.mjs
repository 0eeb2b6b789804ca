// Times animal-lint --lsp as an editor meets it: from the moment a client
// sends a change to the moment the diagnostics of that version arrive, the
// file's text checked whole each time; and the server's resident memory
// over many changes. Run by bench/run_bench.sh.
//
//   node bench/lsp_bench.mjs ANIMAL_LINT FILE CHANGES [--memory]
//
// The file is opened by its own path, so the server reads its form from
// disk as it does in an editor. Each change puts a blank at the end of the
// last line or takes it away again, so every version has the same findings.
// Prints "lsp FILE: median M ms, mean A ms over N changes, D diagnostics";
// with --memory, the resident memory after the first tenth of the changes
// and after all of them.
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [program, file, count, memoryFlag] = process.argv.slice(2);
const changes = Number(count);
const server = spawn(resolve(program), ["--lsp"], { stdio: ["pipe", "pipe", "inherit"] });

// Messages framed by hand: the least a client can do between the two ends.
let pending = Buffer.alloc(0);
let waiting = null;
server.stdout.on("data", (data) => {
  pending = pending.length === 0 ? data : Buffer.concat([pending, data]);
  for (;;) {
    const end = pending.indexOf("\r\n\r\n");
    if (end < 0) return;
    const size = Number(/Content-Length: (\d+)/.exec(pending.subarray(0, end).toString())[1]);
    if (pending.length < end + 4 + size) return;
    const message = JSON.parse(pending.subarray(end + 4, end + 4 + size).toString());
    pending = pending.subarray(end + 4 + size);
    if (waiting && waiting.matches(message)) {
      const { resolve: done } = waiting;
      waiting = null;
      done(message);
    }
  }
});
function send(message) {
  const body = Buffer.from(JSON.stringify(message));
  server.stdin.write(Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]));
}
function until(matches) {
  return new Promise((resolve) => { waiting = { matches, resolve }; });
}

function residentKb() {
  const status = readFileSync(`/proc/${server.pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

const bytes = readFileSync(file);
let text;
try {
  text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
} catch {
  text = new TextDecoder("windows-1252").decode(bytes);
}
const lines = text.split(/\r\n|\n|\r/);
const last = lines.length - 1;
const lastLength = lines[last].length;
const uri = pathToFileURL(resolve(file)).href;

const initialized = until((m) => m.id === 1);
send({ jsonrpc: "2.0", id: 1, method: "initialize", params: { capabilities: {} } });
await initialized;
send({ jsonrpc: "2.0", method: "initialized", params: {} });
let published = until((m) => m.method === "textDocument/publishDiagnostics" && m.params.version === 1);
send({ jsonrpc: "2.0", method: "textDocument/didOpen", params: { textDocument: { uri, languageId: "animal", version: 1, text } } });
const first = await published;

const times = [];
let earlyKb = 0;
for (let i = 0; i < changes; i += 1) {
  const version = i + 2;
  const change = i % 2 === 0
    ? { range: { start: { line: last, character: lastLength }, end: { line: last, character: lastLength } }, text: " " }
    : { range: { start: { line: last, character: lastLength }, end: { line: last, character: lastLength + 1 } }, text: "" };
  published = until((m) => m.method === "textDocument/publishDiagnostics" && m.params.version === version);
  const start = process.hrtime.bigint();
  send({ jsonrpc: "2.0", method: "textDocument/didChange", params: { textDocument: { uri, version }, contentChanges: [change] } });
  await published;
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
  if (i + 1 === Math.ceil(changes / 10)) earlyKb = residentKb();
}
const lateKb = residentKb();

const shut = until((m) => m.id === 2);
send({ jsonrpc: "2.0", id: 2, method: "shutdown" });
await shut;
send({ jsonrpc: "2.0", method: "exit" });

times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const mean = times.reduce((sum, t) => sum + t, 0) / times.length;
console.log(`lsp ${file}: median ${median.toFixed(2)} ms, mean ${mean.toFixed(2)} ms over ${changes} changes, ` +
  `${first.params.diagnostics.length} diagnostics`);
if (memoryFlag === "--memory") {
  console.log(`lsp memory: ${earlyKb} KB after ${Math.ceil(changes / 10)} changes, ${lateKb} KB after ${changes}`);
}
