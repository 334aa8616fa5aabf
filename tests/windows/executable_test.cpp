// SPDX-License-Identifier: MIT
#include "automation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern std::wstring gameExecutable;

namespace {

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

std::string resourceText(HMODULE module, HRSRC resource)
{
    const auto *data = static_cast<const char *>(LockResource(LoadResource(module, resource)));
    return {data, SizeofResource(module, resource)};
}

// What the executable carries besides code, read from the file as Windows
// reads it: one icon group MAINICON of one 32 x 32, 16-colour picture, and the
// manifest, resource 1 of type 24, asking for the common controls 6.0.0.0
// and nothing else; all language neutral.
TEST(Executable, CarriesItsIconAndItsManifest)
{
    const HMODULE module =
        LoadLibraryExW(gameExecutable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const WORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

    std::set<ULONG_PTR> types;
    EnumResourceTypesW(
        module,
        [](HMODULE, LPWSTR type, LONG_PTR found) -> BOOL {
            reinterpret_cast<std::set<ULONG_PTR> *>(found)->insert(reinterpret_cast<ULONG_PTR>(type));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&types));
    EXPECT_EQ(types, (std::set<ULONG_PTR>{reinterpret_cast<ULONG_PTR>(RT_ICON),
                                          reinterpret_cast<ULONG_PTR>(RT_GROUP_ICON),
                                          reinterpret_cast<ULONG_PTR>(RT_MANIFEST)}));

    const HRSRC group = FindResourceExW(module, RT_GROUP_ICON, L"MAINICON", neutral);
    ASSERT_NE(group, nullptr);
    const auto *icons = static_cast<const IconGroup *>(LockResource(LoadResource(module, group)));
    ASSERT_EQ(icons->count, 1);
    EXPECT_EQ(icons->entries[0].width, 32);
    EXPECT_EQ(icons->entries[0].height, 32);
    EXPECT_EQ(icons->entries[0].colours, 16);
    EXPECT_EQ(icons->entries[0].bitsPerPixel, 4);
    const HRSRC image = FindResourceExW(module, RT_ICON, MAKEINTRESOURCEW(icons->entries[0].id), neutral);
    ASSERT_NE(image, nullptr);
    // Picture and mask: a 40-byte header, 16 colours, 4 bits and 1 bit a pixel.
    EXPECT_EQ(SizeofResource(module, image), 40u + 16 * 4 + 32 * 32 / 2 + 32 * 32 / 8);

    const HRSRC manifest = FindResourceExW(module, RT_MANIFEST, MAKEINTRESOURCEW(1), neutral);
    ASSERT_NE(manifest, nullptr);
    const std::string text = resourceText(module, manifest);
    EXPECT_NE(text.find(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"), std::string::npos);
    EXPECT_NE(text.find(R"(type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
              std::string::npos);
    EXPECT_NE(text.find(R"(publicKeyToken="6595b64144ccf1df")"), std::string::npos);
    for (const char *absent : {"<trustInfo", "<compatibility", "<application", "dpiAware"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    FreeLibrary(module);
}

// The executable's own header, read from the file as the loader reads it:
// it may be loaded at any address, high ones too, its relocations are there
// to let it, and its data are never run as code.
TEST(Executable, AsksForAddressSpaceRandomisationAndNoExecutableData)
{
    std::ifstream file(std::filesystem::path(gameExecutable), std::ios::binary);
    const std::vector<char> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(image.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos{};
    std::memcpy(&dos, image.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_GE(dos.e_lfanew, 0);
    ASSERT_LE(static_cast<std::size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS64), image.size());
    IMAGE_NT_HEADERS64 headers{};
    std::memcpy(&headers, image.data() + dos.e_lfanew, sizeof headers);
    ASSERT_EQ(headers.Signature, IMAGE_NT_SIGNATURE);
    ASSERT_EQ(headers.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);

    const struct {
        WORD flag;
        const char *name;
    } wanted[] = {
        {IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, "DYNAMIC_BASE"},
        {IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA, "HIGH_ENTROPY_VA"},
        {IMAGE_DLLCHARACTERISTICS_NX_COMPAT, "NX_COMPAT"},
    };
    for (const auto &w : wanted)
        EXPECT_TRUE(headers.OptionalHeader.DllCharacteristics & w.flag) << w.name;
    EXPECT_FALSE(headers.FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_GT(headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
}

} // namespace
