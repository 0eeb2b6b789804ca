#include "lint/file_uri.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(FileUri, PathBytesOtherThanUnreservedArePercentEncoded) {
  EXPECT_EQ(percentEncodedPath("pack/Bison.UCA"), "pack/Bison.UCA");
  EXPECT_EQ(percentEncodedPath("my pack/caf\xc3\xa9 #1%.uca"), "my%20pack/caf%C3%A9%20%231%25.uca");
  EXPECT_EQ(percentEncodedPath("a:b?c=d&e"), "a%3Ab%3Fc%3Dd%26e");  // nothing a URI would read as its own
  EXPECT_EQ(percentEncodedPath("caf\xe9"), "caf%E9");               // bytes that are not UTF-8 too
}

TEST(FileUri, FilesInsideTheBaseAreRelativeOthersAbsolute) {
  const fs::path base = "/work/repo";
  EXPECT_EQ(relativeUri("/work/repo/pack/a b.uca", base), "pack/a%20b.uca");
  EXPECT_EQ(relativeUri("/work/repo/./pack/../x.uca", base), "x.uca");
  EXPECT_EQ(relativeUri("/work/other/x.uca", base), "");
  EXPECT_EQ(relativeUri("/work/repository/x.uca", base), "");
  EXPECT_EQ(relativeUri("/work/repo", base), "");
  EXPECT_EQ(absoluteUri("/work/other/x y.uca"), "file:///work/other/x%20y.uca");
  EXPECT_EQ(folderUri("/work/repo"), "file:///work/repo/");
  EXPECT_EQ(folderUri("/"), "file:///");
  // A relative path is taken from the working folder.
  EXPECT_EQ(relativeUri("pack/a.uca", fs::current_path()), "pack/a.uca");
}

}  // namespace
