// The scripted client's tests of animal-lint --lsp, run by ctest
// (tests/CMakeLists.txt) and, against the Windows build under Wine, by
// tests/windows/run_wine_golden.sh:
//
//   node tests/lsp/run.mjs ANIMAL_LINT [--wine] [TEST...]
//
// With --wine the program is a Windows .exe started through wine. The
// tests, all of them when none is named:
//   golden       the diagnostics of every golden case, example and file of
//                the linter's pack are the findings of animal-lint
//                --format=json, at their lines
//   changes      incremental changes, over lines and cutting UTF-16 pairs,
//                give the diagnostics a full change of the same text gives;
//                the last version wins; closing clears
//   positions    UTF-8 positions when the client offers them; a character
//                a Windows-1252 file cannot hold; a description that is
//                no regular file is not waited for
//   hover        names of ids, and a finding's explanation as --explain
//   completion   objects after "v = ", terrains, habitats, settings and
//                sections; the outline of the sections
//   fixes        the quick fix of a misspelt key mends the text (this waits
//                for the core's fixes: until a fix is given, it is skipped)
//   bad-input    headers and bodies that cannot be read, unknown methods,
//                requests before initialize, a document over 64 MiB
//   lifecycle    shutdown and exit give status 0, exit alone 1, and
//                nothing but messages reaches standard output
//
// Prints PASS, FAIL or SKIPPED lines and "lsp: N passed, M failed", and
// exits with 1 when anything failed.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { isDeepStrictEqual } from "node:util";
import { Client, RawServer, fileUri, lsp, serverCommand } from "./client.mjs";

const args = process.argv.slice(2);
const wine = args.includes("--wine");
const [program, ...chosen] = args.filter((arg) => arg !== "--wine");
const lint = resolve(program);
const command = serverCommand(lint, wine);
const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "..", "..");

let passed = 0;
let failed = 0;
function pass(name) {
  passed += 1;
  console.log(`PASS ${name}`);
}
function fail(name, why) {
  failed += 1;
  console.log(`FAIL ${name}: ${why}`);
}
function check(name, ok, why) {
  if (ok) pass(name);
  else fail(name, why);
}
const show = (value) => JSON.stringify(value);

// --- Files as the client holds them -----------------------------------------

// A file's bytes as an editor's text: UTF-8 when they are valid UTF-8, the
// byte order mark left out, and Windows-1252 otherwise.
function textOf(bytes) {
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder("windows-1252").decode(bytes);
  }
}

// The protocol's line of each of the checker's lines (counted by LF from
// 1), where a CR alone ends a line too.
function protocolLines(bytes) {
  const lines = [0];
  let protocolLine = 0;
  for (let i = 0; i < bytes.length; i += 1) {
    if (bytes[i] === 0x0a) {
      protocolLine += 1;
      lines.push(protocolLine);
    } else if (bytes[i] === 0x0d && bytes[i + 1] !== 0x0a) {
      protocolLine += 1;
    }
  }
  return (line) => lines[line - 1];
}

const kSeverities = { error: 1, warning: 2, note: 3 };

// The diagnostics the findings of animal-lint's JSON stand for, in the
// terms a comparison with the server's needs.
function expectedDiagnostics(findings, bytes) {
  const lineOf = protocolLines(bytes);
  return findings.map((finding) => ({
    code: finding.id,
    severity: kSeverities[finding.severity],
    message: finding.message,
    line: finding.lines.length > 0 ? lineOf(finding.lines[0]) : 0,
    related: finding.lines.slice(1).map(lineOf),
  }));
}

function comparable(diagnostics) {
  return diagnostics.map((d) => ({
    code: d.code,
    severity: d.severity,
    message: d.message,
    line: d.range.start.line,
    related: (d.relatedInformation ?? []).map((r) => r.location.range.start.line),
  }));
}

function runLint(lintArgs, cwd) {
  const [program, programArgs] = wine ? ["wine", [lint, ...lintArgs]] : [lint, lintArgs];
  const result = spawnSync(program, programArgs, { cwd, maxBuffer: 1 << 28 });
  return { status: result.status, stdout: result.stdout.toString() };
}

// --- golden -----------------------------------------------------------------

async function golden() {
  const cases = [
    ...readdirSync(join(root, "tests/golden")).filter((n) => n.endsWith(".uca")).map((n) => `tests/golden/${n}`),
    "examples/red_panda.uca",
    "tests/lint/pack/Bison.UCA",
    "tests/lint/pack/red fox.ai",
    "tests/lint/pack/sub/clean.uca",
    "tests/lint/pack/sub/deeper/otter.uca",
  ];
  const report = JSON.parse(runLint(["--format=json", ...cases], root).stdout);
  const byPath = new Map(report.files.map((file) => [file.path.replaceAll("\\", "/"), file.findings]));
  const client = await Client.start(command);
  for (const path of cases) {
    const name = `golden (${path})`;
    const bytes = readFileSync(join(root, path));
    const uri = fileUri(join(root, path));
    await client.open(uri, textOf(bytes));
    const published = await client.waitForDiagnostics(uri, 1);
    const expected = expectedDiagnostics(byPath.get(path) ?? [], bytes);
    check(name, isDeepStrictEqual(comparable(published), expected),
      `\n    server: ${show(comparable(published))}\n    linter: ${show(expected)}`);
    await client.close(uri);
  }
  await client.stop();
}

// --- changes ----------------------------------------------------------------

const kSmile = "\u{1F600}";
const kWink = "\u{1F609}";

// The text a change makes of text, as the client computes it: JavaScript
// strings are UTF-16, as the protocol's places are.
function applied(text, change) {
  if (!change.range) return change.text;
  const lines = text.split(/(?<=\r\n|\n|\r(?!\n))/);
  const offset = ({ line, character }) => {
    if (line >= lines.length) return text.length;
    const before = lines.slice(0, line).join("").length;
    const content = lines[line].replace(/(\r\n|\n|\r)$/, "");
    return before + Math.min(character, content.length);
  };
  return text.slice(0, offset(change.range.start)) + change.text + text.slice(offset(change.range.end));
}

const range = (l1, c1, l2, c2) => ({ start: { line: l1, character: c1 }, end: { line: l2, character: c2 } });

async function changes() {
  const start = readFileSync(join(root, "examples/red_panda.uca"), "latin1").replace("; forests.", `; forests ${kSmile}-${kWink}.`);
  const lineOf = (text, part) => text.split("\n").findIndex((line) => line.includes(part));
  // Each step a notification of one or more changes.
  const steps = [
    (t) => [{ range: range(lineOf(t, "cFamily"), 2, lineOf(t, "cFamily"), 2), text: "l" }],  // cFamilly
    (t) => [{ range: range(lineOf(t, "cGenus"), 0, lineOf(t, "cNameID"), 0), text: "cSickChance = 150\r\nv = \n" }],
    // From inside one UTF-16 pair to inside the next: their halves make a new character.
    (t) => [{ range: range(lineOf(t, kSmile), t.split("\n")[lineOf(t, kSmile)].indexOf(kSmile) + 1,
                           lineOf(t, kSmile), t.split("\n")[lineOf(t, kSmile)].indexOf(kWink) + 1), text: "" }],
    // A half taken away in one change and its other half in the next.
    (t) => {
      const line = lineOf(t, kWink);
      const at = t.split("\n")[line].indexOf(kWink);
      return [{ range: range(line, at + 1, line, at + 2), text: "" }, { range: range(line, at, line, at + 1), text: "é" }];
    },
    (t) => [{ range: range(lineOf(t, "[cSuitableObjects]") + 1, 0, lineOf(t, "[cSuitableObjects]") + 3, 0), text: "" }],
    (t) => [{ range: range(lineOf(t, "cSlowRate"), 12, lineOf(t, "cTreePref"), 14), text: "5\ncTreePref = 1" }],
  ];
  const client = await Client.start(command);
  const uri = "untitled:changes.uca";
  let text = start;
  await client.open(uri, text, 1);
  let version = 1;
  for (const [i, step] of steps.entries()) {
    const changesOfStep = step(text);
    for (const change of changesOfStep) text = applied(text, change);
    version += 1;
    await client.change(uri, version, changesOfStep);
    if (i !== 2) continue;
    // The server's text holds the new character whole, or the check would
    // refuse its halves.
    const joined = await client.waitForDiagnostics(uri, version);
    check("changes (the halves of two pairs made one character)",
      text.includes(`forests ${kWink}.`) && sameDiagnostics(joined, await fullOf(client, text)),
      `\n    incremental: ${show(comparable(joined))}\n    text: ${show(text.slice(0, 100))}`);
  }
  const incremental = await client.waitForDiagnostics(uri, version);
  const full = await fullOf(client, text);
  check("changes (incremental equals full)", incremental.length > 0 && sameDiagnostics(incremental, full),
    `\n    incremental: ${show(comparable(incremental))}\n    full: ${show(comparable(full))}`);
  const codes = incremental.map((d) => d.code);
  check("changes (the changes reached the check)",
    codes.includes("misspelt-key") && codes.includes("setting-above-100") && codes.includes("half-pair"),
    `codes: ${show(codes)}`);

  // Versions sent one after another without a pause: the diagnostics at
  // the end are those of the last, whatever was published before.
  for (let i = 0; i < 20; i += 1) {
    version += 1;
    await client.change(uri, version, [{ text: i % 2 === 0 ? "cFamily = 1\n" : start }]);
  }
  const last = await client.waitForDiagnostics(uri, version);
  check("changes (the last version wins)", sameDiagnostics(last, await fullOf(client, start)),
    `the last version's diagnostics differ from those of its text: ${show(comparable(last))}`);

  // Closing clears the document's diagnostics.
  client.published.delete(uri);
  await client.close(uri);
  const cleared = await client.waitForDiagnostics(uri);
  check("changes (closing clears)", cleared.length === 0, show(cleared));
  await client.stop();
}

// The diagnostics of text opened whole in a document of its own.
let opened = 0;
async function fullOf(client, text) {
  opened += 1;
  const uri = `untitled:full-${opened}.uca`;
  await client.open(uri, text, 1);
  return client.waitForDiagnostics(uri, 1);
}

// Diagnostics of two documents are the same but for the documents' names.
function sameDiagnostics(a, b) {
  const named = (list) => list.map((d) => ({ ...d, relatedInformation: d.relatedInformation?.map((r) => r.location.range) }));
  return isDeepStrictEqual(named(a), named(b));
}

// --- positions --------------------------------------------------------------

async function positions() {
  // "é" is one UTF-16 unit and two UTF-8 bytes: the end of the setting moves.
  const text = "cTreePref = 1é0\n";
  const ends = {};
  for (const [name, encodings] of [["utf-16", undefined], ["utf-8", ["utf-8", "utf-16"]]]) {
    const client = await Client.start(command, { encodings });
    const uri = "untitled:positions.uca";
    await client.open(uri, text);
    const note = (await client.waitForDiagnostics(uri, 1)).find((d) => d.code === "junk-after-number");
    ends[name] = [client.initializeResult.capabilities.positionEncoding, note?.range.end.character];
    await client.stop();
  }
  check("positions (UTF-16 by default, UTF-8 when offered)",
    isDeepStrictEqual(ends, { "utf-16": ["utf-16", 15], "utf-8": ["utf-8", 16] }), show(ends));

  // A Windows-1252 file on disk: its text is checked in its own bytes, and
  // a character it cannot hold is said once, instead of a check.
  const folder = mkdtempSync(join(tmpdir(), "animal-lsp-"));
  try {
    const path = join(folder, "bear.uca");
    writeFileSync(path, Buffer.from("cName = Ours br\xfbl\xe9\ncFamily = 52x\n", "latin1"));
    const onDisk = JSON.parse(runLint(["--format=json", "bear.uca"], folder).stdout).files[0].findings;
    // A description that is no regular file (a FIFO) is not read, nor waited for.
    const fifo = wine ? { status: 1 } : spawnSync("mkfifo", [join(folder, "bear.txt")]);
    const client = await Client.start(command);
    const uri = fileUri(path);
    await client.open(uri, textOf(readFileSync(path)));
    const published = await client.waitForDiagnostics(uri, 1);
    check("positions (a Windows-1252 file is checked as its bytes)",
      isDeepStrictEqual(comparable(published), expectedDiagnostics(onDisk, readFileSync(path))),
      `\n    server: ${show(comparable(published))}\n    linter: ${show(onDisk)}`);
    if (fifo.status === 0) pass("positions (a description that is a FIFO is not waited for)");
    await client.change(uri, 2, [{ range: range(0, 8, 0, 8), text: "\u2713 " }]);
    const refused = await client.waitForDiagnostics(uri, 2);
    check("positions (a character the file's encoding cannot hold)",
      refused.length === 1 && refused[0].range.start.line === 0 && refused[0].range.start.character === 8 &&
        refused[0].message.includes("Windows-1252") && refused[0].message.includes("U+2713"),
      show(refused));
    // Saved by the editor in UTF-8, the file can hold it: a save reads the file's form again.
    writeFileSync(path, applied(textOf(readFileSync(path)), { range: range(0, 8, 0, 8), text: "\u2713 " }));
    client.published.delete(uri);
    await client.connection.sendNotification(lsp.DidSaveTextDocumentNotification.type, { textDocument: { uri } });
    const saved = await client.waitForDiagnostics(uri, 2);
    check("positions (a save reads the file's encoding again)",
      saved.length > 0 && !saved.some((d) => d.message.includes("U+2713")), show(saved));
    await client.stop();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// --- hover and completion ----------------------------------------------------

const kPanda = readFileSync(join(root, "examples/red_panda.uca"), "utf8");

function placeOf(text, part, after = 0) {
  const lines = text.split("\n");
  const line = lines.findIndex((l) => l.includes(part));
  return { line, character: lines[line].indexOf(part) + after };
}

async function hover() {
  const client = await Client.start(command);
  const uri = "untitled:panda.uca";
  const text = kPanda.replace("cFamily = 5204", "cFamily = 5100");
  await client.open(uri, text);
  await client.waitForDiagnostics(uri, 1);
  const hoverAt = async (place) => {
    const result = await client.request(lsp.HoverRequest.type, { textDocument: { uri }, position: place });
    return result?.contents?.value ?? "";
  };
  const named = {
    object: await hoverAt(placeOf(text, "v = 7016", 5)),
    habitat: await hoverAt(placeOf(text, "cHabitat = 9407", 12)),
    terrain: await hoverAt(placeOf(text, "v = 13", 4)),
    item: await hoverAt(placeOf(text, "v = 6106", 4)),
  };
  const want = {
    object: "7016: Bamboo, foliage, of habitat 9407",
    habitat: "9407: habitat of",
    terrain: "Terrain 13: Coniferous Floor",
    item: "6106: Cat Climbing Tree, other",
  };
  check("hover (ids are named from the catalogue)",
    Object.keys(want).every((key) => named[key].startsWith(want[key])), show(named));
  const explanation = await hoverAt(placeOf(text, "cFamily = 5100", 3));
  const explain = runLint(["--explain", "family-below-5200"], root).stdout.replaceAll("\r\n", "\n");
  check("hover (a finding explains itself as --explain does)", explanation === explain,
    `\n    hover: ${show(explanation.slice(0, 200))}\n    --explain: ${show(explain.slice(0, 200))}`);
  const nothing = await client.request(lsp.HoverRequest.type, { textDocument: { uri }, position: { line: 0, character: 3 } });
  check("hover (nothing on a comment)", nothing === null, show(nothing));
  await client.stop();

  // A client that prefers Markdown gets the explanation in Markdown.
  const markdown = await Client.start(command, { markdown: true });
  await markdown.open(uri, text);
  await markdown.waitForDiagnostics(uri, 1);
  const rich = await markdown.request(lsp.HoverRequest.type, { textDocument: { uri }, position: placeOf(text, "cFamily = 5100", 3) });
  check("hover (in Markdown for a client that prefers it)",
    rich?.contents?.kind === "markdown" && rich.contents.value.startsWith("**family-below-5200** (error): "), show(rich));
  await markdown.stop();
}

async function completion() {
  const client = await Client.start(command);
  const uri = "untitled:complete.uca";
  const text = "[Characteristics/Integers]\ncFa\ncHabitat = \n\n[cSu\n[cSuitableObjects]\nv = \nv = 5\nv = map\n" +
    "[cCompatibleTerrain]\nv = 1\n";
  await client.open(uri, text);
  await client.waitForDiagnostics(uri, 1);
  const complete = async (line, character) => {
    const result = await client.request(lsp.CompletionRequest.type, { textDocument: { uri }, position: { line, character } });
    return result?.items ?? [];
  };
  const labels = (items) => items.map((item) => item.label);
  const objects = await complete(6, 4);
  const maple = objects.find((item) => item.label === "7011");
  check("completion (objects after v = in [cSuitableObjects])",
    objects.length === 209 + 15 && maple?.detail === "Maple Tree (foliage)" && maple.textEdit.newText === "7011",
    `${objects.length} items; 7011: ${show(maple)}`);
  const byName = labels(await complete(8, 7));
  check("completion (ids filtered by name)", byName.includes("7011") && byName.every((id) => id >= "7000"),
    show(byName));
  check("completion (none on a pair's value line)", (await complete(7, 5)).length === 0, "items offered");
  const terrains = await complete(10, 4);
  check("completion (terrains in [cCompatibleTerrain])",
    terrains.length === 17 && terrains.find((item) => item.label === "1")?.detail === "Savannah Grass (terrain)",
    show(labels(terrains)));
  const habitats = labels(await complete(2, 11));
  check("completion (habitats after cHabitat = )", habitats.length === 15 && habitats[0] === "9400", show(habitats));
  const settings = await complete(1, 3);
  const family = settings.find((item) => item.label === "cFamily");
  check("completion (a setting's prefix offers the settings)",
    family?.textEdit.newText === "cFamily = " && isDeepStrictEqual(family.textEdit.range, range(1, 0, 1, 3)) &&
      !labels(settings).includes("v") && !labels(settings).includes("cPrefIcon"),
    show(labels(settings)));
  const atStart = labels(await complete(3, 0));
  check("completion (settings at the start of a line)", atStart.includes("cTreePref"), show(atStart));
  const sections = labels(await complete(4, 4));
  check("completion (sections after '[')", sections.includes("[cSuitableObjects]") && sections.every((s) => s.startsWith("[")),
    show(sections));
  const symbols = await client.request(lsp.DocumentSymbolRequest.type, { textDocument: { uri } });
  check("completion (the outline lists the sections)",
    isDeepStrictEqual(symbols.map((s) => [s.name, s.range.start.line]),
      [["[Characteristics/Integers]", 0], ["[cSu", 4], ["[cSuitableObjects]", 5], ["[cCompatibleTerrain]", 9]]),
    show(symbols.map((s) => s.name)));
  await client.stop();
}

// --- fixes ------------------------------------------------------------------

// Waits for the core's fixes: until the core gives a fix for a misspelt
// key, the server offers none and this test is skipped, not failed.
async function fixes() {
  const client = await Client.start(command);
  const uri = "untitled:fix.uca";
  const text = kPanda.replace("cFamily = 5204", "cFamilly = 5204");
  await client.open(uri, text);
  const diagnostics = await client.waitForDiagnostics(uri, 1);
  const note = diagnostics.find((d) => d.code === "misspelt-key");
  const actions = await client.request(lsp.CodeActionRequest.type,
    { textDocument: { uri }, range: note.range, context: { diagnostics: [note] } });
  if (actions.length === 0) {
    console.log("SKIPPED fixes (quick fix of a misspelt key): the core gives no fixes yet");
  } else {
    const fix = actions.find((action) => action.isPreferred && action.kind === "quickfix");
    let mended = text;
    const edits = [...(fix?.edit?.changes?.[uri] ?? [])].sort((a, b) =>
      b.range.start.line - a.range.start.line || b.range.start.character - a.range.start.character);
    for (const edit of edits) mended = applied(mended, { range: edit.range, text: edit.newText });
    await client.change(uri, 2, [{ text: mended }]);
    const after = await client.waitForDiagnostics(uri, 2);
    check("fixes (the quick fix of a misspelt key mends the text)",
      mended === kPanda && !after.some((d) => d.code === "misspelt-key"), show(actions));
  }
  await client.stop();
}

// --- bad input --------------------------------------------------------------

async function badInput() {
  const server = new RawServer(command);
  server.send({ jsonrpc: "2.0", id: 1, method: "textDocument/hover", params: {} });
  const early = await server.response(1);
  check("bad-input (a request before initialize)", early.error?.code === -32002, show(early));
  server.send({ jsonrpc: "2.0", id: 2, method: "initialize", params: { capabilities: {} } });
  await server.response(2);
  // After each, a request is answered: the server reads on.
  const answered = [];
  for (const [id, bad] of [[10, "Content-Length: 12x\r\n\r\n{\"a\":1}"], [11, "this is no header\r\n\r\n"],
    [12, "Content-Length: 9\r\n\r\n{not json"], [13, "Content-Length: 2\r\n\r\n[]"]]) {
    server.write(bad);
    server.send({ jsonrpc: "2.0", id, method: "shutdown-not", params: {} });
    answered.push((await server.response(id)).error?.code);
  }
  server.send({ jsonrpc: "2.0", id: 3, method: "animal/unknown", params: {} });
  server.send({ jsonrpc: "2.0", method: "animal/unknownNotification", params: {} });
  server.send({ jsonrpc: "2.0", id: 4, method: "textDocument/hover", params: { textDocument: {} } });
  const unknown = await server.response(3);
  const badParams = await server.response(4);
  const errors = server.messages.filter((m) => m.id === null).map((m) => m.error?.code);
  check("bad-input (headers and bodies that cannot be read are ParseErrors, and reading goes on)",
    isDeepStrictEqual(errors, [-32700, -32700, -32700, -32600]) && answered.every((code) => code === -32601),
    `${show(errors)}, then ${show(answered)}`);
  check("bad-input (an unknown method)", unknown.error?.code === -32601, show(unknown));
  check("bad-input (params that are not the method's)", badParams.error?.code === -32602, show(badParams));

  // Params of every shape to every method: each request is answered, and
  // the server goes on.
  const shapes = [null, [], 7, "x", {}, { textDocument: 5 }, { textDocument: { uri: "untitled:odd.uca" } },
    { textDocument: { uri: "untitled:odd.uca", version: 2 }, position: { line: -1, character: 1e15 },
      range: { start: { line: 9e15, character: 0 }, end: { line: 0, character: -3 } },
      contentChanges: [{ range: { start: { line: 0, character: 5 }, end: { line: 0, character: 1 } }, text: "\u0000\ud800" },
        { text: 42 }, { range: {}, text: "" }] },
    { textDocument: { uri: "untitled:odd.uca", languageId: "x", version: 1, text: "v = \ud83d\n[cSuitableObjects]\nv = 1" } }];
  const methods = ["textDocument/didOpen", "textDocument/didChange", "textDocument/hover", "textDocument/completion",
    "textDocument/documentSymbol", "textDocument/codeAction", "textDocument/didSave", "textDocument/didClose"];
  let id = 100;
  for (const method of methods) {
    for (const params of shapes) {
      server.send({ jsonrpc: "2.0", method, params });
      server.send({ jsonrpc: "2.0", id: ++id, method, params });
    }
  }
  server.send({ jsonrpc: "2.0", method: "textDocument/didOpen", params: shapes.at(-1) });
  server.send({ jsonrpc: "2.0", id: ++id, method: "textDocument/completion",
    params: { textDocument: { uri: "untitled:odd.uca" }, position: { line: 2, character: 4 } } });
  const lastAnswer = await server.response(id);
  const unanswered = [];
  for (let i = 101; i < id; i += 1) if (!server.messages.some((m) => m.id === i)) unanswered.push(i);
  check("bad-input (params of any shape to any method are answered)", unanswered.length === 0 && "result" in lastAnswer,
    `unanswered: ${show(unanswered)}; last: ${show(lastAnswer)}`);

  // A document over 64 MiB is not checked, and says so once.
  const uri = "untitled:huge.uca";
  const line = "cFamilly = 5204\n";
  server.send({ jsonrpc: "2.0", method: "textDocument/didOpen",
    params: { textDocument: { uri, languageId: "animal", version: 1, text: line.repeat(Math.ceil((64 << 20) / line.length) + 1) } } });
  const huge = await server.waitFor((m) => m.method === "textDocument/publishDiagnostics" && m.params.uri === uri, "diagnostics of 64 MiB");
  check("bad-input (a document over 64 MiB gives one diagnostic)",
    huge.params.diagnostics.length === 1 && huge.params.diagnostics[0].message.includes("64 MiB"), show(huge.params.diagnostics));
  server.send({ jsonrpc: "2.0", id: 5, method: "shutdown" });
  await server.response(5);
  server.send({ jsonrpc: "2.0", method: "exit" });
  const status = await server.end();
  check("bad-input (the server lives through it all)", status === 0, `status ${status}; standard error: ${server.stderr}`);
  check("bad-input (what the server logs goes to standard error)", server.stderr.includes("animal-lint:"), show(server.stderr));
}

// --- lifecycle --------------------------------------------------------------

async function lifecycle() {
  const client = await Client.start(command);
  const capabilities = client.initializeResult.capabilities;
  check("lifecycle (initialize names what the server does)",
    capabilities.textDocumentSync?.change === 2 && capabilities.hoverProvider && capabilities.completionProvider &&
      capabilities.codeActionProvider && capabilities.documentSymbolProvider &&
      client.initializeResult.serverInfo?.name === "animal-lint",
    show(client.initializeResult));
  const status = await client.stop();
  check("lifecycle (shutdown, then exit: status 0)", status === 0, `status ${status}`);

  const raw = new RawServer(command);
  raw.send({ jsonrpc: "2.0", id: 1, method: "initialize", params: { capabilities: {} } });
  await raw.response(1);
  raw.send({ jsonrpc: "2.0", method: "exit" });
  const alone = await raw.end();
  check("lifecycle (exit without shutdown: status 1)", alone === 1, `status ${alone}`);

  const after = new RawServer(command);
  after.send({ jsonrpc: "2.0", id: 1, method: "initialize", params: { capabilities: {} } });
  after.send({ jsonrpc: "2.0", id: 2, method: "shutdown" });
  after.send({ jsonrpc: "2.0", id: 3, method: "textDocument/documentSymbol", params: { textDocument: { uri: "untitled:x" } } });
  const refused = await after.response(3);
  const gone = await after.end();
  check("lifecycle (after shutdown only exit is left; the input ending ends the server)",
    refused.error?.code === -32600 && gone === 0, `${show(refused)}, status ${gone}`);
}

// --- the run ----------------------------------------------------------------

const tests = { golden, changes, positions, hover, completion, fixes, "bad-input": badInput, lifecycle };
const names = chosen.length > 0 ? chosen : Object.keys(tests);
for (const name of names) {
  if (!tests[name]) {
    fail(name, `no such test; the tests are ${Object.keys(tests).join(", ")}`);
    continue;
  }
  try {
    await tests[name]();
  } catch (error) {
    fail(name, error.stack ?? String(error));
  }
}
console.log(`lsp: ${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
