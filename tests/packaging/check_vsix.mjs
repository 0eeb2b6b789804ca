// Checks an unpacked .vsix: its manifest gives the language of .uca and .ai
// files with its grammar and comment settings, the setting for the
// program's path, and a client that starts `animal-lint --lsp`; every file
// the manifest names is in the package, and so is the language client.
//
//   node tests/packaging/check_vsix.mjs UNPACKED_FOLDER PROJECT_VERSION
//
// Prints what is wrong and exits with 1, or exits with 0.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

const [folder, projectVersion] = process.argv.slice(2);
const extension = join(folder, "extension");
const problems = [];
const expect = (ok, why) => ok || problems.push(why);
const readJson = (path) => JSON.parse(readFileSync(join(extension, path), "utf8"));

const manifest = readJson("package.json");
expect(manifest.version === projectVersion, `version ${manifest.version}, but the project's is ${projectVersion}`);
expect(typeof manifest.engines?.vscode === "string", "no engines.vscode");
expect(existsSync(join(folder, "extension.vsixmanifest")), "no extension.vsixmanifest");

const language = manifest.contributes?.languages?.[0];
expect(language && [".uca", ".ai"].every((e) => language.extensions?.includes(e)), "no language for .uca and .ai");
if (language?.configuration) {
  const configuration = readJson(language.configuration);
  expect(configuration.comments?.lineComment === ";", "comments are not toggled with ';'");
} else {
  problems.push("the language has no configuration");
}
const grammar = manifest.contributes?.grammars?.find((g) => g.language === language?.id);
if (grammar && existsSync(join(extension, grammar.path))) {
  const rules = readJson(grammar.path);
  expect(rules.scopeName === grammar.scopeName, "the grammar's scope is not the manifest's");
  // Every pattern compiles (VS Code's Oniguruma reads these simple ones as JavaScript does).
  const patterns = [];
  const collect = (node) => {
    if (node && typeof node === "object") {
      if (typeof node.match === "string") patterns.push(node.match);
      Object.values(node).forEach(collect);
    }
  };
  collect(rules);
  for (const pattern of patterns) {
    try {
      new RegExp(pattern);
    } catch (error) {
      problems.push(`the grammar's pattern ${pattern} does not compile: ${error.message}`);
    }
  }
  const text = JSON.stringify(rules);
  for (const scope of ["comment.line.semicolon", "entity.name.section", "variable.other.key", "constant.numeric"]) {
    expect(text.includes(scope), `the grammar names no ${scope}`);
  }
} else {
  problems.push("no grammar for the language in the package");
}

const setting = manifest.contributes?.configuration?.properties?.["animalCheck.lintPath"];
expect(setting?.type === "string" && setting.default === "animal-lint", "no setting animalCheck.lintPath");
const main = manifest.main && join(extension, manifest.main);
if (main && existsSync(main)) {
  const client = readFileSync(main, "utf8");
  expect(client.includes('"--lsp"') && client.includes("animalCheck"), "the client does not start animal-lint --lsp");
} else {
  problems.push(`the main file ${manifest.main} is not in the package`);
}
expect(existsSync(join(extension, "node_modules/vscode-languageclient/package.json")), "the language client is not packaged");

if (problems.length > 0) {
  console.log(problems.join("; "));
  process.exit(1);
}
