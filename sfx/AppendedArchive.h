#pragma once
// The archive appended to the launcher's program file: from the first-header offset, members
// (a 260-byte MemberHeader followed at once by MemberData) up to a 10-byte ArchiveTrailer at
// the end of the file. Reading an archive yields a plan of the files to write; this unit never
// touches the disk, so it can be tested and fuzzed on bytes alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfx {

constexpr int64_t MemberHeaderSize = 260;
constexpr int64_t MemberNameCapacity = 255;
constexpr int64_t MemberSizeField = 256; // offset of MemberSize inside the header
constexpr int64_t ArchiveTrailerSize = 10;
constexpr int OffsetDigits = 9;
constexpr int64_t LargestFirstHeaderOffset = 999'999'999;

struct MemberHeader {
    std::string memberName; // bytes in the ANSI code page
    int32_t memberSize = 0;
};

// Random access to the bytes of the launcher's program file.
class ArchiveSource {
public:
    virtual ~ArchiveSource() = default;
    virtual int64_t size() const = 0;
    // Fills buffer with exactly length bytes from offset; false when that is not possible.
    virtual bool readAt(int64_t offset, char *buffer, int64_t length) = 0;
};

// One file to write: memberSize bytes from dataOffset of the source, named memberName inside
// the unpack folder.
struct PlannedMember {
    std::string memberName;
    int64_t dataOffset = 0;
    int64_t memberSize = 0;
};

enum class PlanOutcome {
    Unpack,     // members holds every member in archive order (possibly none)
    NotANumber, // the trailer's digits are no decimal number: the file is damaged or cut short
    Refused,    // the archive is damaged or hostile; refusal says why
};

struct ArchivePlan {
    PlanOutcome outcome = PlanOutcome::Refused;
    std::vector<PlannedMember> members;
    std::string refusal;
};

// The trailer is a short string: a length byte and at most nine characters, which must be a
// decimal number (optionally signed). Anything else gives no value.
std::optional<int64_t> parseTrailer(std::string_view trailer);

// The header's name is its first NameLength bytes; the rest of the name field is filler.
MemberHeader parseMemberHeader(std::string_view header);

// A plain file name: not empty, no folder separator of either kind, no drive or stream
// colon, no NUL, and neither "." nor "..".
bool isPlainMemberName(std::string_view name);

// Reads the trailer and every member header. Members must follow one another without a gap
// and end exactly at the trailer; anything that does not add up is refused as a whole, so
// nothing of a refused archive is ever written.
ArchivePlan planArchive(ArchiveSource &source);

// The same format written, for packing an archive. The name must be at most 255 bytes and
// the offset within 0 to 999,999,999.
std::string memberHeaderBytes(std::string_view memberName, int32_t memberSize);
std::string trailerBytes(int64_t firstHeaderOffset);

} // namespace sfx
