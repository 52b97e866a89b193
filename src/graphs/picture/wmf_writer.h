#pragma once
// Our writer of the Windows Metafile format: a placeable metafile of a recorded picture.
#include <QByteArray>
#include <cstdint>

namespace marv {

struct TPictureData;

// The whole file: the 22-byte placeable header, the metafile header, the records, the end record.
QByteArray EncodeWmf(const TPictureData& picture);

// The key that opens a placeable metafile.
inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;

} // namespace marv
