// A language client for the tests of animal-lint --lsp, on the protocol
// library VS Code's own client is built on (vscode-languageserver-protocol,
// pinned in package-lock.json), and the raw bytes for what no client sends.
import { spawn } from "node:child_process";
import { pathToFileURL } from "node:url";
import * as lsp from "vscode-languageserver-protocol/node.js";

// The command that starts the server: the program itself, or, for the
// Windows build, `wine PROGRAM`.
export function serverCommand(program, wine) {
  return wine ? { command: "wine", args: [program, "--lsp"] } : { command: program, args: ["--lsp"] };
}

// Seconds a test waits for an answer before it counts as hung (Wine starts slowly).
const kWaitSeconds = Number(process.env.LSP_WAIT_SECONDS || 30);

function within(promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no ${what} within ${kWaitSeconds} s`)), kWaitSeconds * 1000);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// A running server with a connection to it. Diagnostics are kept by URI as
// the server publishes them; waitForDiagnostics waits for a version.
export class Client {
  static async start(command, { encodings = undefined, markdown = false } = {}) {
    const client = new Client(command);
    const capabilities = {
      general: encodings ? { positionEncodings: encodings } : undefined,
      textDocument: { hover: { contentFormat: markdown ? ["markdown", "plaintext"] : ["plaintext"] } },
    };
    client.initializeResult = await within(
      client.connection.sendRequest(lsp.InitializeRequest.type, { processId: process.pid, rootUri: null, capabilities }),
      "answer to initialize",
    );
    await client.connection.sendNotification(lsp.InitializedNotification.type, {});
    return client;
  }

  constructor(command) {
    this.process = spawn(command.command, command.args, { stdio: ["pipe", "pipe", "pipe"] });
    this.stderr = "";
    this.process.stderr.on("data", (data) => { this.stderr += data; });
    this.exited = new Promise((resolve) => this.process.on("exit", (status) => resolve(status)));
    this.connection = lsp.createProtocolConnection(
      new lsp.StreamMessageReader(this.process.stdout),
      new lsp.StreamMessageWriter(this.process.stdin),
    );
    this.published = new Map();
    this.waiters = [];
    this.connection.onNotification(lsp.PublishDiagnosticsNotification.type, (params) => {
      this.published.set(params.uri, params);
      this.waiters = this.waiters.filter((waiter) => !waiter(params));
    });
    this.connection.listen();
  }

  // The diagnostics of uri once the server has published them for version
  // (any version when none is given).
  waitForDiagnostics(uri, version) {
    const done = (params) => params.uri === uri && (version === undefined || params.version === version);
    const known = this.published.get(uri);
    if (known && done(known)) return Promise.resolve(known.diagnostics);
    return within(
      new Promise((resolve) => this.waiters.push((params) => done(params) && (resolve(params.diagnostics), true))),
      `diagnostics of ${uri} at version ${version}`,
    );
  }

  open(uri, text, version = 1) {
    this.published.delete(uri);
    return this.connection.sendNotification(lsp.DidOpenTextDocumentNotification.type, {
      textDocument: { uri, languageId: "animal", version, text },
    });
  }

  change(uri, version, contentChanges) {
    return this.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
      textDocument: { uri, version },
      contentChanges,
    });
  }

  close(uri) {
    return this.connection.sendNotification(lsp.DidCloseTextDocumentNotification.type, { textDocument: { uri } });
  }

  request(type, params) {
    return within(this.connection.sendRequest(type, params), `answer to ${type.method}`);
  }

  // shutdown, then exit: the status the server ends with.
  async stop() {
    await this.request(lsp.ShutdownRequest.type, undefined);
    await this.connection.sendNotification(lsp.ExitNotification.type);
    const status = await within(this.exited, "exit of the server");
    this.connection.dispose();
    return status;
  }
}

// A server spoken to in raw bytes, for messages no client library sends:
// headers that cannot be read, bodies that are not JSON.
export class RawServer {
  constructor(command) {
    this.process = spawn(command.command, command.args, { stdio: ["pipe", "pipe", "pipe"] });
    this.stdout = Buffer.alloc(0);
    this.stderr = "";
    this.messages = [];
    this.waiters = [];
    this.process.stderr.on("data", (data) => { this.stderr += data; });
    this.process.stdout.on("data", (data) => {
      this.stdout = Buffer.concat([this.stdout, data]);
      this.frame();
    });
    this.exited = new Promise((resolve) => this.process.on("exit", (status) => resolve(status)));
  }

  // Takes the whole messages out of what standard output holds. Anything
  // there that is no message makes the test fail: the server logs to
  // standard error only.
  frame() {
    for (;;) {
      const end = this.stdout.indexOf("\r\n\r\n");
      if (end < 0) return;
      const header = this.stdout.subarray(0, end).toString();
      const length = /^Content-Length: (\d+)$/.exec(header);
      if (!length) throw new Error(`standard output holds no message header: ${JSON.stringify(header)}`);
      const size = Number(length[1]);
      if (this.stdout.length < end + 4 + size) return;
      const message = JSON.parse(this.stdout.subarray(end + 4, end + 4 + size).toString());
      this.stdout = this.stdout.subarray(end + 4 + size);
      this.messages.push(message);
      this.waiters = this.waiters.filter((waiter) => !waiter(message));
    }
  }

  write(bytes) {
    this.process.stdin.write(bytes);
  }

  send(message) {
    const body = Buffer.from(JSON.stringify(message));
    this.write(Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]));
  }

  // The first message, received or to come, that matches.
  waitFor(matches, what) {
    const known = this.messages.find(matches);
    if (known) return Promise.resolve(known);
    return within(new Promise((resolve) => this.waiters.push((m) => matches(m) && (resolve(m), true))), what);
  }

  response(id) {
    return this.waitFor((m) => m.id === id && !("method" in m), `response ${JSON.stringify(id)}`);
  }

  end() {
    this.process.stdin.end();
    return within(this.exited, "exit of the server");
  }
}

export function fileUri(path) {
  return pathToFileURL(path).href;
}

export { lsp };
