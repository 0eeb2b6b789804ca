// A document the client has open, and the server's last check of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint/file_findings.h"
#include "lint/lsp_disk.h"
#include "lint/lsp_findings.h"
#include "lint/lsp_text.h"

// A check of one version of a document's text.
struct DocumentCheck {
  std::int64_t version = 0;
  // False when the text could not be checked (too large, or a character
  // its file cannot hold): diagnostics then hold the one that says why,
  // and nothing else here is filled.
  bool checked = false;
  SavedForm form;
  std::string disk;                    // the text as its file would hold it
  std::string textMode;                // on Windows, disk as text mode reads it; empty elsewhere
  std::unique_ptr<DiskPlaces> places;  // over disk
  FileFindings findings;
  std::vector<std::vector<Range>> ranges;  // of each finding, as findingRanges
  std::vector<std::string> diagnostics;    // each as its JSON text

  // The bytes the check read.
  std::string_view checkedBytes() const { return textMode.empty() ? std::string_view(disk) : textMode; }
};

struct OpenDocument {
  std::string uri;
  std::optional<std::filesystem::path> path;  // none for a document of no file
  std::int64_t version = 0;
  DocumentText text;
  // Read from disk when the document is opened and when a file is saved.
  SavedForm form;
  bool described = false;  // a description was found beside it and read
  std::string description;
  // The text changed since the last check.
  bool stale = true;
  std::unique_ptr<DocumentCheck> last;
};

// Reads the document's file and its description from disk, as the linter
// pairs them: the file's encoding and mark, and the description's bytes
// when it is a regular file.
void readBeside(OpenDocument& document);

// Checks the document's text as it stands, as its file would hold it.
std::unique_ptr<DocumentCheck> checkDocument(const OpenDocument& document, PositionEncoding positions);
