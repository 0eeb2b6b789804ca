// What the server answers about an open document: hover, completion, the
// outline of its sections, and the quick fixes of its findings.
#pragma once

#include <nlohmann/json.hpp>

#include "lint/lsp_document.h"

// What a hover at place shows: the explanation of each finding whose range
// holds it (the text of --explain ID), and the catalogue's name of the id
// there. Null when there is nothing to show.
nlohmann::json hoverAt(const OpenDocument& document, Position place, bool markdown);

// The completions at place: setting names at the start of a line, section
// names after '[', the catalogue's ids where a line names one.
nlohmann::json completionAt(const OpenDocument& document, Position place, PositionEncoding positions);

// The sections of the document, each with its lines, as DocumentSymbols.
nlohmann::json documentSymbols(const OpenDocument& document);

// The quick fixes of the findings whose range meets range.
nlohmann::json codeActions(const OpenDocument& document, const Range& range);
