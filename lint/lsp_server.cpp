/*
 * Runs the language server: messages are read one at a time, parsed, sorted into requests and
 * notifications, and handed to a method found by name in a table. Open documents are kept by their
 * URI, and opening, changing or saving only marks them stale. The check itself runs before a
 * request is answered, or when no more input is waiting, so a burst of edits costs one check. The
 * client must send initialize first; after shutdown requests are refused, and exit or the end of
 * input ends the loop.
 */
#include "lint/lsp_server.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lint/lsp_channel.h"
#include "lint/lsp_document.h"
#include "lint/lsp_features.h"
#include "lint/lsp_transport.h"
#include "lint/lsp_uri.h"
#include "text/json_string.h"

using nlohmann::json;

namespace {

// The protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;

// The protocol's kinds of text synchronisation: the client sends only the
// changed parts of a text.
constexpr int kIncrementalSync = 2;

class StandardInput : public ByteSource {
 public:
  std::ptrdiff_t read(char* bytes, std::size_t size) override { return readServerInput(bytes, size); }
};

// A request's params that are not what the method takes.
struct BadParams {
  // BadParams is no std::exception, so whoever calls a handler must catch it by itself.
  std::string why;
};

// The member key of object, or null when object is none or lacks it.
const json& member(const json& object, const char* key) {
  // Lives as long as the program, so a reference to it can be returned. As null is no object,
  // calls can be nested without checks between them: a missing outer member gives null for the
  // inner one as well.
  static const json none;
  if (!object.is_object()) return none;
  const auto found = object.find(key);
  return found == object.end() ? none : *found;
}

// The result refers into value, so the message must outlive its use.
const std::string& textOf(const json& value, const char* what) {
  if (!value.is_string()) throw BadParams{std::string(what) + " is not a string"};
  return value.get_ref<const std::string&>();
}

std::int64_t numberOf(const json& value, const char* what) {
  // A number written 1.0 is a float to the parser and is refused.
  if (!value.is_number_integer()) throw BadParams{std::string(what) + " is not an integer"};
  return value.get<std::int64_t>();
}

Position positionOf(const json& value) {
  return {numberOf(member(value, "line"), "a position's line"),
          numberOf(member(value, "character"), "a position's character")};
}

Range rangeOf(const json& value) { return {positionOf(member(value, "start")), positionOf(member(value, "end"))}; }

// A missing list is null here and holds nothing; items that are not strings are passed over.
bool listHolds(const json& list, std::string_view wanted) {
  if (!list.is_array()) return false;
  for (const json& item : list) {
    if (item.is_string() && item.get_ref<const std::string&>() == wanted) return true;
  }
  return false;
}

class LanguageServer {
 public:
  LanguageServer(StandardStreams streams, std::string_view version) : streams_(streams), version_(version) {}

  // Handles one message's bytes.
  void handle(std::string& body);
  // A message whose header could not be read.
  void badHeader(const std::string& problem) {
    // The id of such a message is unknown, so the answer carries null.
    log("could not read a message: " + problem);
    respondError(nullptr, kParseError, "could not read the message: " + problem);
  }
  // Checks the documents changed since their last check and publishes
  // their diagnostics.
  void publishStale();

  bool exited() const { return exited_; }
  // The protocol's exit status: 0 only if shutdown came before the end, whether that was an exit
  // or the end of input.
  int status() const { return shutDown_ ? 0 : 1; }

 private:
  using Handler = json (LanguageServer::*)(const json& params);
  static const std::map<std::string, Handler, std::less<>>& requestTable();

  void dispatch(const json& message);
  void request(const json& id, const std::string& method, const json& params);
  void notification(const std::string& method, const json& params);

  json initialize(const json& params);
  json shutdown(const json&) {
    // Only sets the flag. The server goes on reading so that exit can arrive.
    shutDown_ = true;
    return nullptr;
  }
  json hover(const json& params);
  json completion(const json& params);
  json symbols(const json& params);
  json actions(const json& params);

  void didOpen(const json& params);
  void didChange(const json& params);
  void didSave(const json& params);
  void didClose(const json& params);

  OpenDocument& documentOf(const json& params);
  void publish(const std::string& uri, const std::vector<std::string>& diagnostics,
               std::optional<std::int64_t> version);

  void send(const json& message) {
    // A failed write is logged and nothing more; the loop goes on until exit or the end of input.
    if (!writeMessage(streams_.out, message)) log("could not write to the client");
  }
  void respond(const json& id, json result) { send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}); }
  void respondError(const json& id, int code, const std::string& message) {
    send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
  }
  void log(const std::string& message) {
    // Goes to err because out carries the protocol's messages, where a stray line would break the
    // framing.
    std::fprintf(streams_.err, "animal-lint: %s\n", message.c_str());
    std::fflush(streams_.err);
  }

  StandardStreams streams_;
  std::string version_;
  // Set once by initialize and never cleared, so a shut down server still counts as initialized.
  bool initialized_ = false;
  bool shutDown_ = false;
  bool exited_ = false;
  // UTF-16 is the protocol's default. initialize may change it, before any document can be opened;
  // ranges stored in a check are in this encoding, so it must not change later.
  PositionEncoding positions_ = PositionEncoding::Utf16;
  bool markdownHover_ = false;
  // Keyed by the URI exactly as the client writes it; two spellings of one file are two documents.
  std::map<std::string, OpenDocument> documents_;
};

void LanguageServer::handle(std::string& body) {
  replaceLoneSurrogates(body);
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  const json message = json::parse(body, nullptr, false);
  if (message.is_discarded()) {
    log("a message that is not JSON");
    respondError(nullptr, kParseError, "the message is not JSON");
    return;
  }
  dispatch(message);
}

void LanguageServer::dispatch(const json& message) {
  const json& method = member(message, "method");
  const json& id = member(message, "id");
  // A missing id reads as null and passes here; a fraction, a list or an object does not.
  const bool idUsable = id.is_null() || id.is_string() || id.is_number_integer();
  // A message with no method is accepted only as a response, which has a result or an error.
  if (!message.is_object() || member(message, "jsonrpc") != "2.0" || !idUsable ||
      (!method.is_string() && !message.contains("result") && !message.contains("error"))) {
    log("a message that is no request, notification or response");
    // An id of the wrong type cannot be sent back, so null takes its place.
    respondError(idUsable ? id : json(nullptr), kInvalidRequest, "not a JSON-RPC 2.0 request or notification");
    return;
  }
  // The server sends no requests, so no response is awaited.
  if (!method.is_string()) return;
  const std::string& name = method.get_ref<const std::string&>();
  const json& params = member(message, "params");
  // Asks whether the member is there, not whether it is null: an id of null still makes a request,
  // which gets an answer, while a notification gets none.
  if (message.contains("id")) {
    request(id, name, params);
  } else {
    notification(name, params);
  }
}

void LanguageServer::request(const json& id, const std::string& method, const json& params) {
  // Comes before the method is looked up, so an unknown method sent too early gets this error too.
  if (!initialized_ && method != "initialize") {
    respondError(id, kServerNotInitialized, "the server is not initialized: send initialize first");
    return;
  }
  // Holds for initialize and a second shutdown as well.
  if (shutDown_) {
    respondError(id, kInvalidRequest, "the server is shut down: only exit is left");
    return;
  }
  const auto found = requestTable().find(method);
  if (found == requestTable().end()) {
    log("no method " + method);
    respondError(id, kMethodNotFound, "animal-lint has no method " + method);
    return;
  }
  // What a request sees is the text as the client has it now, checked.
  publishStale();
  // Whatever a handler throws becomes an error response, so the client is not left waiting for an
  // answer.
  try {
    respond(id, (this->*found->second)(params));
  } catch (const BadParams& bad) {
    respondError(id, kInvalidParams, method + ": " + bad.why);
  } catch (const std::exception& error) {
    log(method + " failed: " + error.what());
    respondError(id, kInternalError, method + " failed: " + error.what());
  }
}

void LanguageServer::notification(const std::string& method, const json& params) {
  // Handled ahead of the other tests, since exit has to work even before initialize.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (!initialized_) return;  // the protocol drops notifications before initialize
  using Notice = void (LanguageServer::*)(const json&);
  static const std::map<std::string, Notice, std::less<>> notices = {
      {"textDocument/didOpen", &LanguageServer::didOpen},
      {"textDocument/didChange", &LanguageServer::didChange},
      {"textDocument/didSave", &LanguageServer::didSave},
      {"textDocument/didClose", &LanguageServer::didClose},
  };
  const auto found = notices.find(method);
  if (found == notices.end()) {
    // initialized, $/cancelRequest, $/setTrace and the like ask nothing of this server.
    return;
  }
  // A notification has no id to answer, so its failures go to the log alone.
  try {
    (this->*found->second)(params);
  } catch (const BadParams& bad) {
    log(method + ": " + bad.why);
  } catch (const std::exception& error) {
    log(method + " failed: " + error.what());
  }
}

json LanguageServer::initialize(const json& params) {
  // Reaches the client as an invalid params error, and the encoding agreed on before stays.
  if (initialized_) throw BadParams{"the server is initialized already"};
  const json& capabilities = member(params, "capabilities");
  // UTF-8 is taken wherever it stands in the client's list; without it, or without a list, UTF-16
  // stays.
  if (listHolds(member(member(capabilities, "general"), "positionEncodings"), "utf-8")) {
    positions_ = PositionEncoding::Utf8;
  }
  const json& formats = member(member(member(capabilities, "textDocument"), "hover"), "contentFormat");
  // The client lists its formats by preference, so only the first counts: plaintext followed by
  // markdown gets plain text.
  markdownHover_ = formats.is_array() && !formats.empty() && formats.front() == "markdown";
  initialized_ = true;
  return {
      {"capabilities",
       {
           {"positionEncoding", positions_ == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
           {"textDocumentSync",
            {{"openClose", true}, {"change", kIncrementalSync}, {"save", {{"includeText", false}}}}},
           {"hoverProvider", true},
           {"completionProvider", {{"triggerCharacters", {"[", " ", "="}}, {"resolveProvider", false}}},
           {"documentSymbolProvider", true},
           {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
       }},
      {"serverInfo", {{"name", "animal-lint"}, {"version", version_}}},
  };
}

OpenDocument& LanguageServer::documentOf(const json& params) {
  const std::string& uri = textOf(member(member(params, "textDocument"), "uri"), "textDocument.uri");
  const auto found = documents_.find(uri);
  // The reference returned is good until the document is closed or opened anew.
  if (found == documents_.end()) throw BadParams{"the document " + uri + " is not open"};
  return found->second;
}

void LanguageServer::didOpen(const json& params) {
  const json& document = member(params, "textDocument");
  const std::string& uri = textOf(member(document, "uri"), "textDocument.uri");
  // Built apart from the map, so params that turn out bad leave the open documents as they were.
  OpenDocument opened;
  opened.uri = uri;
  opened.path = pathOfFileUri(uri);
  opened.version = numberOf(member(document, "version"), "textDocument.version");
  opened.text = DocumentText(textOf(member(document, "text"), "textDocument.text"));
  // Needs the path set above. The new document starts out stale, so the next publishStale checks
  // it.
  readBeside(opened);
  // Opening a URI that is already open replaces the document, its last check included.
  documents_.insert_or_assign(uri, std::move(opened));
}

void LanguageServer::didChange(const json& params) {
  OpenDocument& document = documentOf(params);
  const json& changes = member(params, "contentChanges");
  if (!changes.is_array()) throw BadParams{"contentChanges is not a list"};
  // The changes apply in order, each to the text the one before left: in "ab", inserting "x" at 0
  // and then "y" at 1 gives "xyab".
  for (const json& change : changes) {
    const std::string& text = textOf(member(change, "text"), "a change's text");
    const json& range = member(change, "range");
    // A change without a range carries the whole new text.
    if (range.is_null()) {
      document.text = DocumentText(text);
    } else {
      const Range place = rangeOf(range);
      document.text.replace(place.start, place.end, text, positions_);
    }
  }
  document.version = numberOf(member(member(params, "textDocument"), "version"), "textDocument.version");
  // The check waits for publishStale, so several changes in a row are checked once.
  document.stale = true;
}

// A file saved may be a document's own (its encoding is now what the editor
// wrote) or a description beside one.
void LanguageServer::didSave(const json&) {
  // The params are not looked at: each open document is read again and marked, whichever file was
  // saved.
  for (auto& [uri, document] : documents_) {
    readBeside(document);
    document.stale = true;
  }
}

void LanguageServer::didClose(const json& params) {
  const OpenDocument& document = documentOf(params);
  // A copy, because erase destroys the document that holds the string.
  const std::string uri = document.uri;
  documents_.erase(uri);
  // An empty list makes the client drop the diagnostics it still shows. There is no version, as
  // the document is gone.
  publish(uri, {}, std::nullopt);
}

void LanguageServer::publish(const std::string& uri, const std::vector<std::string>& diagnostics,
                             std::optional<std::int64_t> version) {
  // Put together as text, since the diagnostics are already JSON and would otherwise have to be
  // parsed first. The URI goes through jsonString for its quotes and escapes.
  std::string body = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
  body += jsonString(uri);
  if (version) body += ",\"version\":" + std::to_string(*version);
  body += ",\"diagnostics\":" + diagnosticArray(diagnostics) + "}}";
  if (!writeMessageText(streams_.out, body)) log("could not write to the client");
}

void LanguageServer::publishStale() {
  for (auto& [uri, document] : documents_) {
    if (!document.stale) continue;
    try {
      document.last = checkDocument(document, positions_);
    } catch (const std::exception& error) {
      log("could not check " + uri + ": " + error.what());
      // With no check, hover, outline and quick fixes answer with nothing, and completion uses the
      // plain text.
      document.last.reset();
      // Cleared after a failure as well, or the same text would be tried again before each
      // request; the next change or save marks it anew.
      document.stale = false;
      continue;
    }
    document.stale = false;
    // The version tells the client which text the ranges belong to, should it have moved on.
    publish(uri, document.last->diagnostics, document.version);
  }
}

json LanguageServer::hover(const json& params) {
  return hoverAt(documentOf(params), positionOf(member(params, "position")), markdownHover_);
}

json LanguageServer::completion(const json& params) {
  return completionAt(documentOf(params), positionOf(member(params, "position")), positions_);
}

json LanguageServer::symbols(const json& params) { return documentSymbols(documentOf(params)); }

json LanguageServer::actions(const json& params) {
  // Without this member the client takes actions of any kind, and the quick fixes are given.
  const json& only = member(member(params, "context"), "only");
  // Only quick fixes are offered; a client that asks for other kinds gets none.
  if (only.is_array() && !listHolds(only, "quickfix")) return json::array();
  return codeActions(documentOf(params), rangeOf(member(params, "range")));
}

const std::map<std::string, LanguageServer::Handler, std::less<>>& LanguageServer::requestTable() {
  static const std::map<std::string, Handler, std::less<>> table = {
      {"initialize", &LanguageServer::initialize},
      {"shutdown", &LanguageServer::shutdown},
      {"textDocument/hover", &LanguageServer::hover},
      {"textDocument/completion", &LanguageServer::completion},
      {"textDocument/documentSymbol", &LanguageServer::symbols},
      {"textDocument/codeAction", &LanguageServer::actions},
  };
  return table;
}

}  // namespace

int runLanguageServer(StandardStreams streams, std::string_view version) {
  prepareServerStreams();
  StandardInput input;
  // The reader can already hold bytes of later messages, so an input with nothing waiting does not
  // prove that none are left; the loop asks both before it checks the documents.
  MessageReader reader(input);
  LanguageServer server(streams, version);
  std::string body;
  std::string problem;
  while (!server.exited()) {
    // Nothing more is on its way: the documents are checked as they stand.
    if (!reader.holdsBytes() && !serverInputWaiting()) server.publishStale();
    const FrameStatus status = reader.next(body, problem);
    // The input ended without an exit; the status still depends on whether shutdown was received.
    if (status == FrameStatus::End) break;
    if (status == FrameStatus::BadHeader) {
      server.badHeader(problem);
      // body holds no message to handle, so the loop goes on to the next one.
      continue;
    }
    // Catches what the handlers' own catches do not cover, such as a failure while parsing or
    // while an error is being answered.
    try {
      server.handle(body);
    } catch (const std::exception& error) {
      // Such as no memory for a message: it is lost, but the server goes on.
      std::fprintf(streams.err, "animal-lint: a message could not be handled: %s\n", error.what());
    }
  }
  return server.status();
}
