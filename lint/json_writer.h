// The JSON form, for scripts:
//   {"files": [{"path": P, "description": D?, "findings": [{"id", "severity",
//    "message", "lines": [N...], "file": true?, "moreLines": M?,
//    "suggestion"?}]}],
//    "unchecked": [{"path": P, "message": M}],
//    "errors": E, "warnings": W, "notes": H}
// Texts are decoded from the animal file's encoding (lint/text_encoding.h).
// A path is written as it is when it is UTF-8; one that is not has U+FFFD
// for its bytes that are not, and beside it (as "pathBytes" or
// "descriptionBytes") its exact bytes, percent-encoded as in a URI, so that
// two names never come out alike. A finding names at most kMostLinesShown
// lines and the number of the others as moreLines; one about the whole file
// has no lines and "file": true. A file's errors and
// warnings are the report's, in its order, then its notes; "unchecked" are
// the paths that could not be read or checked, with why.
#pragma once

#include <cstdio>
#include <memory>

#include "lint/findings_writer.h"

std::unique_ptr<FindingsWriter> makeJsonWriter(std::FILE* out);
