// The extension's client: it starts `animal-lint --lsp` for Wildhold animal
// files and leaves the rest to the server, which checks each file as it is
// typed and answers for hover, completion, the outline and quick fixes.
"use strict";

const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");

let client;

function lintPath() {
  return vscode.workspace.getConfiguration("animalCheck").get("lintPath") || "animal-lint";
}

async function start() {
  client = new LanguageClient(
    "animalCheck",
    "animal-lint",
    { command: lintPath(), args: ["--lsp"] },
    { documentSelector: [{ language: "wildhold-animal" }] },
  );
  try {
    await client.start();
  } catch (error) {
    vscode.window.showErrorMessage(
      `animal-lint could not be started as "${lintPath()} --lsp": ${error.message}. ` +
        "Set animalCheck.lintPath to the program's path.",
    );
  }
}

async function activate(context) {
  context.subscriptions.push(
    vscode.workspace.onDidChangeConfiguration(async (event) => {
      if (!event.affectsConfiguration("animalCheck.lintPath")) return;
      await client?.stop();
      await start();
    }),
  );
  await start();
}

function deactivate() {
  return client?.stop();
}

module.exports = { activate, deactivate };
