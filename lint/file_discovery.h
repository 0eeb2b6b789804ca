// Which animal files the paths given name, with their descriptions, in the
// order they are reported.
//
// A folder is searched through all its subfolders for .uca and .ai files,
// the extension in any case; a file named on the command line is checked
// whatever its name. A .txt file (any case) of the same name (case aside,
// as on Windows: lint/name_case.h) in the same folder is the animal file's
// description, when it is a regular file that can be opened, and other
// than the animal file itself.
// Folders reached through a link inside a searched folder are not entered,
// so a link back up the tree cannot make the search endless. A file reached
// by several paths (a link, "..") is checked once.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Why a path yields no file to check.
enum class PathFault {
  None,
  CannotRead,     // the path or a folder in it cannot be read (error says why)
  NotAFile,       // found in a folder, but neither a file nor a folder (a FIFO, a socket, a device)
  NoAnimalFiles,  // a folder given with no animal file under it
};

struct LintTarget {
  std::filesystem::path animal;
  std::filesystem::path description;  // empty: none
  std::string shown;                  // the animal file's path as reported, UTF-8 on Windows
  std::string shownDescription;       // empty: none
  // A description of the animal's name that is neither a regular file nor a
  // folder (a FIFO, a link to a terminal): not read, since reading it could
  // wait for ever, and told. Empty: none.
  std::string specialDescription;
  PathFault fault = PathFault::None;  // set: nothing to check, only this to report
  std::error_code error;
};

// The targets of paths (UTF-8 on Windows, the system's bytes elsewhere),
// each file once, sorted by path compared folder by folder, so that the
// files of one folder stay together.
std::vector<LintTarget> findLintTargets(const std::vector<std::string>& paths);

// Whether name ends in .uca or .ai, in any case.
bool isAnimalFileName(const std::filesystem::path& name);

// path as text: UTF-8 on Windows, where the system keeps UTF-16, and the
// system's own bytes elsewhere.
std::string pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const std::string& text);
