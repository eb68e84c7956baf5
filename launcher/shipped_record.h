// The record of the shipped files the launcher laid in a package directory,
// kept there as ".shipped": one line per file, its name and a hash of the
// contents laid. A file still as laid is the package's to refresh; one that
// differs was changed by its user and is left alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "storage/file_write.h"

inline constexpr std::string_view SHIPPED_RECORD_NAME = ".shipped";

using ShippedRecord = std::map<std::string, std::uint64_t, std::less<>>;

// 64-bit FNV-1a: stable across builds and platforms, which the record needs.
std::uint64_t content_hash(std::string_view bytes);

// Empty when the directory has no record (or an unreadable one): every
// shipped file there is then taken as laid by an earlier version.
ShippedRecord read_shipped_record(const std::filesystem::path& dir);
WriteOutcome write_shipped_record(const std::filesystem::path& dir, const ShippedRecord& record);
