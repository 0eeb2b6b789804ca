/*
 * Compares paths as text, from URIs with escapes, a host, a query and none of these.
 */
#include "lint/lsp_uri.h"

#include <gtest/gtest.h>

#include "lint/file_discovery.h"

namespace {

TEST(PathOfFileUri, DecodesTheFileAUriNames) {
  EXPECT_EQ(pathText(*pathOfFileUri("file:///home/me/my%20pack/%C3%A9.uca")), "/home/me/my pack/\xc3\xa9.uca");
  EXPECT_EQ(pathText(*pathOfFileUri("FILE://localhost/a.uca?x#y")), "/a.uca");
  EXPECT_EQ(pathText(*pathOfFileUri("file://server/share/a.uca")), "//server/share/a.uca");
  // Decoding happens once: the "%" that "%25" yields does not begin another escape.
  EXPECT_EQ(pathText(*pathOfFileUri("file:///50%25.uca")), "/50%.uca");
  // An editor's buffer of no file has no path.
  EXPECT_FALSE(pathOfFileUri("untitled:Untitled-1"));
  EXPECT_FALSE(pathOfFileUri("file://"));
}

}  // namespace
