// The JSON form, for scripts:
//   {"files": [{"path": P, "description": D?, "findings": [{"id", "severity",
//    "message", "lines": [N...], "suggestion"?}]}],
//    "errors": E, "warnings": W, "notes": H}
// Texts are decoded from the animal file's encoding (lint/text_encoding.h).
// A file's errors and warnings are the report's, in its order, then its notes.
#pragma once

#include <cstdio>
#include <memory>

#include "lint/findings_writer.h"

std::unique_ptr<FindingsWriter> makeJsonWriter(std::FILE* out);
