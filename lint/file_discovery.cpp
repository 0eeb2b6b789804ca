#include "lint/file_discovery.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "lint/name_case.h"

namespace fs = std::filesystem;

namespace {

bool hasExtension(const fs::path& name, std::string_view lowerExtension) {
  return caseFolded(pathText(name.extension())) == lowerExtension;
}

bool isDescriptionName(const fs::path& name) { return hasExtension(name, ".txt"); }

// How a path is reported: as given, less "." steps and doubled separators,
// with the system's own separator. A ".." stays: after a link it leads
// elsewhere than the text before it says.
fs::path shownPath(const fs::path& path) {
  fs::path shown;
  for (const fs::path& part : path) {
    if (!part.empty() && part != ".") shown /= part;
  }
  if (shown.empty()) shown = ".";
  shown.make_preferred();
  return shown;
}

// What makes two paths one file: the real path, which follows every link;
// a path that leads to nothing is itself, made absolute.
std::string identityOf(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::canonical(path, error);
  if (error) real = fs::absolute(shownPath(path), error);
  if (error) real = shownPath(path);
  return pathText(real);
}

// A description is read only when it is a regular file that opens. A FIFO
// or a terminal would hold the run until something wrote to it, so one is
// told instead; one that cannot be opened (a link that leads nowhere, a
// file the user may not read) is left out, as the command line leaves it.
void pairDescription(LintTarget& target, const fs::path& description) {
  std::error_code error;
  const fs::file_status status = fs::status(description, error);
  if (error || fs::is_directory(status)) return;
  if (!fs::is_regular_file(status)) {
    target.specialDescription = pathText(shownPath(description));
    return;
  }
  if (!std::ifstream(description, std::ios::binary).is_open()) return;
  target.description = description;
  target.shownDescription = pathText(shownPath(description));
}

// The descriptions of one folder by their stem in lower case; the first
// by name wins when two differ only in case.
using DescriptionsByStem = std::map<std::string, fs::path>;

void addDescription(DescriptionsByStem& descriptions, const fs::path& path) {
  const std::string stem = caseFolded(pathText(path.stem()));
  const auto found = descriptions.find(stem);
  if (found == descriptions.end() || pathText(path.filename()) < pathText(found->second.filename())) {
    descriptions[stem] = path;
  }
}

LintTarget targetFor(const fs::path& animal, const DescriptionsByStem& descriptions) {
  LintTarget target;
  target.animal = animal;
  target.shown = pathText(shownPath(animal));
  const auto found = descriptions.find(caseFolded(pathText(animal.stem())));
  // A .txt named on the command line is checked, not its own description.
  if (found != descriptions.end() && found->second.filename() != animal.filename()) {
    pairDescription(target, found->second);
  }
  return target;
}

LintTarget faultFor(const fs::path& path, PathFault fault, std::error_code error = {}) {
  LintTarget target;
  target.animal = path;
  target.shown = pathText(shownPath(path));
  target.fault = fault;
  target.error = error;
  return target;
}

class TargetFinder {
 public:
  void addPath(const std::string& text) {
    const fs::path path = pathFromText(text);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
      // A folder with nothing to check is most likely the wrong folder.
      const std::size_t before = found_;
      searchFolder(path);
      if (found_ == before) add(faultFor(path, PathFault::NoAnimalFiles));
    } else if (error || !fs::exists(status)) {
      add(faultFor(path, PathFault::CannotRead,
                   error ? error : std::make_error_code(std::errc::no_such_file_or_directory)));
    } else {
      // Named on purpose: checked whatever its name or kind, a pipe too.
      add(targetFor(path, descriptionsBeside(path)));
    }
  }

  std::vector<LintTarget> sorted() && {
    // Folder by folder, so that "a/b.uca" comes before "a-b.uca", as in a tree.
    std::vector<std::pair<std::string, LintTarget>> keyed;
    keyed.reserve(targets_.size());
    for (LintTarget& target : targets_) {
      const std::u8string generic = shownPath(target.animal).generic_u8string();
      std::string key(generic.begin(), generic.end());
      std::replace(key.begin(), key.end(), '/', '\0');
      keyed.emplace_back(std::move(key), std::move(target));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LintTarget> sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, target] : keyed) sorted.push_back(std::move(target));
    return sorted;
  }

 private:
  void add(LintTarget target) {
    if (seen_.insert(identityOf(target.animal)).second) targets_.push_back(std::move(target));
  }

  // Each folder is listed once, however many of its files are named.
  const DescriptionsByStem& descriptionsBeside(const fs::path& file) {
    const fs::path folder = file.parent_path();
    const auto known = listed_.find(pathText(folder));
    if (known != listed_.end()) return known->second;
    DescriptionsByStem& descriptions = listed_[pathText(folder)];
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
      if (!isDescriptionName(it->path().filename())) continue;
      addDescription(descriptions, folder.empty() ? it->path().filename() : it->path());
    }
    return descriptions;
  }

  void searchFolder(const fs::path& top) {
    std::vector<fs::path> pending{top};
    while (!pending.empty()) {
      const fs::path folder = std::move(pending.back());
      pending.pop_back();
      listFolder(folder, pending);
    }
  }

  void listFolder(const fs::path& folder, std::vector<fs::path>& pending) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    std::vector<fs::directory_entry> animals;
    DescriptionsByStem descriptions;
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
      const fs::directory_entry& entry = *it;
      std::error_code kindError;
      // Not followed: a link to a folder is not entered.
      if (entry.is_directory(kindError) && !entry.is_symlink(kindError)) {
        pending.push_back(entry.path());
        continue;
      }
      const fs::path name = entry.path().filename();
      if (isAnimalFileName(name)) {
        animals.push_back(entry);
      } else if (isDescriptionName(name)) {
        addDescription(descriptions, entry.path());
      }
    }
    if (error) {
      ++found_;
      add(faultFor(folder, PathFault::CannotRead, error));
      return;
    }
    for (const fs::directory_entry& entry : animals) addFound(entry, descriptions);
  }

  // A link that leads nowhere is tried, so that its fault is told; a FIFO
  // would block the search until something wrote to it, and a device or a
  // socket is no animal file.
  void addFound(const fs::directory_entry& entry, const DescriptionsByStem& descriptions) {
    std::error_code error;
    const fs::file_status status = entry.status(error);
    if (fs::is_directory(status)) return;
    ++found_;
    if (error || fs::is_regular_file(status)) {
      add(targetFor(entry.path(), descriptions));
    } else {
      add(faultFor(entry.path(), PathFault::NotAFile));
    }
  }

  std::vector<LintTarget> targets_;
  std::set<std::string> seen_;  // the identities of the files in targets_
  std::size_t found_ = 0;       // animal files and faults met in folders, the same one again too
  std::map<std::string, DescriptionsByStem> listed_;
};

}  // namespace

bool isAnimalFileName(const fs::path& name) { return hasExtension(name, ".uca") || hasExtension(name, ".ai"); }

std::string pathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path pathFromText(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::vector<LintTarget> findLintTargets(const std::vector<std::string>& paths) {
  TargetFinder finder;
  for (const std::string& path : paths) finder.addPath(path);
  return std::move(finder).sorted();
}
