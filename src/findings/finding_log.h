// The findings of a run as data: which finding, where in the report, and
// which lines of the animal file it is about.
//
// A front end that shows findings beside the file (the page, the linter)
// gives the run a FindingLog over storage of its own; the core fills it and
// allocates nothing. The command line gives none: then nothing is logged,
// and a finding costs it one pointer test. When the storage fills up, the
// log says so and keeps what fitted; the front end can run again with more.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "base/fixed_text.h"
#include "findings/finding_kinds.h"

// Lines the passes note as they meet them, for findings made only after a
// pass: each kind is gathered into the findings that are about it.
enum class Evidence : std::uint8_t {
  EmptySectionHeader,       // a [] header
  StringsHeader,            // a [f/Characteristics/Strings] header
  CompatibleTerrainHeader,  // a [cCompatibleTerrain] header
  SuitableObjectsHeader,    // a [cSuitableObjects] header
  TalliedTerrain,           // the value line of a terrain pair that was tallied
  UndefinedWord,            // a line holding "Undefined" after its key
  FPlayValue,               // a line whose value is fPlay()
  DuplicateBehavior,        // a repeated fPlaySetProb line and the one before it
  IgnoredKeeperFood,        // a cKeeperFoodType whose value is not a number
};

// The value or key a message names (a value is at most 8 characters, a key
// name fits too); for a note, the word as written, cut to this length.
using FindingArgument = FixedText<63>;
// The word a note suggests: a key or a section name.
using Suggestion = FixedText<31>;

struct LoggedFinding {
  FindingId id = FindingId::MissingFamily;
  std::uint8_t variant = 0;       // which of its kind's texts a note has
  std::uint32_t reportStart = 0;  // the finding's bytes in the report, its newline included;
  std::uint32_t reportEnd = 0;    // both 0 for a note, which the report does not hold
  std::uint32_t firstLine = 0;    // its lines are FindingLog::lines[firstLine, firstLine + lineCount)
  std::uint32_t lineCount = 0;
  FindingArgument argument;
  Suggestion suggestion;         // notes only
  std::int32_t relatedLine = 0;  // notes only: the other line a note names, 0 for none
};

struct EvidenceLine {
  Evidence kind;
  std::int32_t line;
};

struct FindingLog {
  LoggedFinding* findings = nullptr;
  std::uint32_t findingCapacity = 0;
  std::uint32_t findingCount = 0;
  // Line numbers, counted from 1 as an editor counts them; a finding's are
  // ascending and each appears once.
  std::int32_t* lines = nullptr;
  std::uint32_t lineCapacity = 0;
  std::uint32_t lineCount = 0;
  // Scratch for the passes' evidence.
  EvidenceLine* evidence = nullptr;
  std::uint32_t evidenceCapacity = 0;
  std::uint32_t evidenceCount = 0;
  // Something did not fit: what is here is a true part of the findings.
  bool overflowed = false;
  // Every finding made, logged or not, by severity (error, warning, note):
  // a front end that keeps only some can still count them all.
  std::array<std::uint32_t, 3> made = {};
};

// The lines a finding is about: single lines (0 for none) and the evidence
// of some kinds.
struct FindingLines {
  std::initializer_list<std::int32_t> lines = {};
  std::initializer_list<Evidence> evidence = {};
};

// Notes that line is where evidence of kind stands; nothing without a log.
void noteEvidence(FindingLog* log, Evidence kind, std::int32_t line);

// Prints the finding's text with argument in place of each "%s", and a
// newline. With a log, records it with its lines; reportStart is read from
// out, so a stream that cannot tell its position leaves it 0.
void reportFinding(FindingLog* log, std::FILE* out, FindingId id, std::string_view argument = {},
                   const FindingLines& where = {});

// What a note may say beyond its word and suggestion.
struct NoteDetail {
  std::uint8_t variant = 0;      // which of its kind's texts
  std::int32_t relatedLine = 0;  // the other line it names
};

// Records a note (no output) with its line and suggestion.
void logNote(FindingLog* log, FindingId id, std::int32_t line, std::string_view argument,
             std::string_view suggestion = {}, const NoteDetail& detail = {});

// Adds line to finding's lines, keeping them ascending and unique; only the
// last finding logged can grow.
void addFindingLine(FindingLog& log, LoggedFinding& finding, std::int32_t line);

// The finding's message as a front end shows it: an error's or warning's
// text without its prefix, a note's with its words in place.
void formatFindingMessage(const LoggedFinding& finding, FixedText<511>& message);
