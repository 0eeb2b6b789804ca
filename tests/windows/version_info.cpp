// Prints the version resource of a Windows program as Explorer's Properties
// read it, through GetFileVersionInfo, one "Name=value" line each, so that
// run_wine_golden.sh can compare it with what the project says of itself.
//   version_info.exe PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

const wchar_t* const kNames[] = {L"CompanyName",    L"FileDescription",  L"FileVersion", L"InternalName",
                                 L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: version_info PROGRAM.exe\n");
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  if (size == 0) {
    std::printf("no version resource\n");
    return 1;
  }
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(argv[1], 0, size, data.data())) return 1;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
    std::printf("fixed FileVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  }
  for (const wchar_t* name : kNames) {
    wchar_t query[64];
    swprintf(query, 64, L"\\StringFileInfo\\040904B0\\%ls", name);
    wchar_t* value = nullptr;
    char utf8[512] = "";
    if (VerQueryValueW(data.data(), query, reinterpret_cast<void**>(&value), &length) && value != nullptr) {
      WideCharToMultiByte(CP_UTF8, 0, value, -1, utf8, sizeof utf8, nullptr, nullptr);
    }
    std::printf("%ls=%s\n", name, utf8);
  }
  return 0;
}
