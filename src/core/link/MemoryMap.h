#pragma once

#include "shell/ProgramState.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace veltramo {

// Where things lie in the radio's 4096-byte memory. Every address of the map is named here once;
// the conversions below walk these names and the field tables in MemoryMap.cpp.
namespace radioaddr {
inline constexpr int kChannelPages = 0x0000;
inline constexpr int kPresentBitmap = 0x0880;
inline constexpr int kScanBitmap = 0x0890;
inline constexpr int kBitmapSize = 16;
inline constexpr int kVfoEntry = 0x08B0;
inline constexpr int kVfoOffset = 0x08C0;
inline constexpr int kVfoScanAdd = 0x08C4;
inline constexpr int kAutodial = 0x0900;
inline constexpr int kBroadcastPresetBase = 0x09B0;
inline constexpr int kBroadcastMode = 0x09D8;
inline constexpr int kBroadcastEnable = 0x09D9;
inline constexpr int kIdentification = 0x0A50;
inline constexpr int kModelText = 0x0A51;
inline constexpr int kModelBand = 0x0A56;
inline constexpr int kWrittenRangeEnd = 0x0A50; // a write sends 0000h..0A4Fh
inline constexpr int kEmbInfo = 0x0A80;         // also the written-flags byte
inline constexpr int kEmbInfoEnd = 0x0B80;
inline constexpr int kPasswordBlock = 0x0AB0;
inline constexpr int kPassword = 0x0ABC;
inline constexpr int kPasswordLength = 4;
inline constexpr int kTestData = 0x0C10;
inline constexpr int kTestDataSize = 16;
} // namespace radioaddr

inline constexpr int kRadioMemorySize = 4096;
inline constexpr int kChannelEntrySize = 16;
inline constexpr int kIdentificationSize = 14;
inline constexpr quint32 kNoFrequencyWire = 0xFFFFFFFFu;

// Address of channel n's 16-byte entry (0 = VFO); -1 for numbers the radio has no slot for.
int channelAddress(int channelNo);

// Frequency digits <-> the 32-bit number of Hz on the wire.
quint32 frequencyToWire(const QByteArray &digits);
QString frequencyFromWire(quint32 hz);

// Radio memory -> working image, model and band (a successful read).
void ReadConversion(const QByteArray &memory, ProgramState &state);
// Working image -> radio memory (before a write). Also cleans the text fields it reads in the
// working image (cut at the first NUL, trailing blanks off, padded with blanks).
void WriteConversion(ProgramState &state, QByteArray &memory);
// Radio memory 0A80h..0B7Fh -> embedded information record (an embedded-information read); the
// written-flags byte at 0A80h is merged into `flags`.
void EmbInfoConversion(const QByteArray &memory, EmbInfoRec &rec, CapabilityFlags &flags);
// The record and its written-flags byte as the radio keeps them (texts NUL-filled), the inverse of
// EmbInfoConversion.
void EmbInfoToMemory(const EmbInfoRec &rec, quint8 writtenFlags, QByteArray &memory);
// A flag that is still 0 takes bit k of the radio's written-flags byte; a set flag stays set.
void mergeWrittenFlags(CapabilityFlags &flags, quint8 byte);

// The 16 bytes of the test-data block and back.
QByteArray encodeTestDataBlock(const TestData &data);
TestData decodeTestDataBlock(const QByteArray &block);

// "0A50h": a radio address as messages show it.
QString hexAddress(int address);
// What a verify report calls the radio memory byte at `address` ("channel 12", "SqlLevel", ...).
QString memoryFieldName(int address);
// Addresses below expected.size() where `actual` differs from `expected`.
QList<int> differingAddresses(const QByteArray &expected, const QByteArray &actual);
// The names of the fields those addresses belong to, each once, in address order.
QStringList differingFields(const QList<int> &addresses);

// The password of a password block reply (data bytes 12..15 up to the first 00h or FFh).
QString passwordOfReply(const QByteArray &reply);

} // namespace veltramo
