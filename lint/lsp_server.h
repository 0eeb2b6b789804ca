// animal-lint --lsp: a language server over standard input and output
// (JSON-RPC 2.0, the Language Server Protocol 3.17), on the same check as
// the linter, so an editor shows the findings as the file is typed.
//
// It keeps the documents the client opens and checks each after its
// changes, coalesced: while newer messages wait, no check is made that they
// would make stale, and the diagnostics of a document are published for
// the version they are of. Messages that cannot be read are answered with
// the protocol's errors and reading goes on; what the server logs goes to
// standard error, and nothing else is written to standard output.
#pragma once

#include <string_view>

#include "io/platform.h"

// Serves until the client says exit or the input ends. Status 0 after a
// shutdown request, 1 when the client exits (or goes) without one.
int runLanguageServer(StandardStreams streams, std::string_view version);
