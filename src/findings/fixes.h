// The fixes the checker offers, as edits of the file's bytes.
//
// A fix is mechanical and its result certain (a space after '=', a key
// renamed to the name it is near, a [] header that heads nothing), or one
// of a choice of alternatives that only a person can pick (which of two
// differing lines to keep). None guesses a value, and none touches a line
// the checker reads in pieces: a fix there would change what it reads
// from the line's next piece. An edit keeps the line's ending and every
// other byte of the file; the replacement texts are ASCII, so the file's
// encoding stays too.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/check_record.h"
#include "findings/check_output.h"

// Notes line as the line a setting was kept from.
void keepLine(KeptLine& kept, const LineTokens& line);

// For 'v =5' or 'v=5', the pair-no-space-after-equals finding just made:
// blanks around the '='. None for a line with no value right after the
// '=', which would then read as a pair line with an empty value.
void offerSpaceAfterEquals(CheckOutput& out, const LineTokens& line);

// For a repeated setting that differs from the kept one (id, just made):
// keep either line and remove the other.
void offerKeepOne(CheckOutput& out, FindingId id, const KeptLine& kept, const LineTokens& line);

// For a note that the key or header of line is meant to be suggestion
// (id, just made): the key renamed.
void offerRename(CheckOutput& out, FindingId id, const LineTokens& line, std::string_view suggestion);

// For a number followed by junk (the junk-after-number note just made about
// word, the value as written, which lies in line's text): the junk cut off,
// leaving the digits as written. None when the rest could be part of a
// number (12.5, 1e3, 0x1F, 1,5), which only the modder can say.
void offerCutJunk(CheckOutput& out, const LineTokens& line, std::string_view word);

// For the byte order mark at the start of line 1 (the note just made).
void offerRemoveByteOrderMark(CheckOutput& out, const LineTokens& line);

// The fixes a later line tells, watched by the second pass on every line
// it reads: removing a [] header that heads nothing, once the next line
// shows it (for the empty-section finding made before the pass), and a
// behaviour line that repeats the one before it word for word (for the
// duplicate-behavior-lines finding made after it).
void watchForLaterFixes(CheckOutput& out, const LineTokens& line, LaterFixLines& state);
// At the end of the second pass: a [] header last in the file heads nothing.
void finishLaterFixes(CheckOutput& out, LaterFixLines& state);
