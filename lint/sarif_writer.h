// The SARIF 2.1.0 form, for GitHub code scanning and other viewers: one run
// of the tool, every finding kind as a rule with its title and help from the
// catalogue, each finding a result at its first line with the others as
// related locations, and the paths that could not be read as the
// invocation's notifications. Files are named relative to the working
// folder (the base id SRCROOT), or by absolute URI when they lie outside it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "lint/findings_writer.h"

struct SarifSetting {
  std::string_view version;             // the tool's, as --version shows it
  std::filesystem::path workingFolder;  // absolute
};

std::unique_ptr<FindingsWriter> makeSarifWriter(std::FILE* out, const SarifSetting& setting);
