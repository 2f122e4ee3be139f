/*
 * Reads and writes the appended-archive layout: a 10-byte trailer with the decimal offset of the
 * first member header, and 260-byte member headers each followed at once by its data. planArchive
 * reads the trailer through an ArchiveSource and parses it with parseTrailer. It then walks the
 * headers from that offset with parseMemberHeader and isPlainMemberName, checking each size
 * against the trailer's start. It returns every member or a refusal, never a part list.
 * memberHeaderBytes and trailerBytes write the same layout, so their bytes parse back through
 * these readers.
 */
#include "AppendedArchive.h"

#include <algorithm>

namespace sfx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A refused plan carries no members, so a caller cannot act on part of a bad archive.
ArchivePlan refused(std::string why)
{
    ArchivePlan plan;
    plan.outcome = PlanOutcome::Refused;
    plan.refusal = std::move(why);
    return plan;
}

} // namespace

std::optional<int64_t> parseTrailer(std::string_view trailer)
{
    if (trailer.size() != size_t(ArchiveTrailerSize))
        return std::nullopt;
    // The first byte gives the text's length; allowing at most nine keeps substr inside the
    // trailer and the value below one thousand million.
    const size_t length = static_cast<unsigned char>(trailer[0]);
    if (length > size_t(OffsetDigits))
        return std::nullopt;
    std::string_view text = trailer.substr(1, length);
    bool negative = false;
    // A length of 9 with "000001234" gives 1234; a length of 2 with "-5" gives -5, which
    // planArchive then refuses as outside the archive.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A lone sign, or any space or other non-digit, gives no value, which planArchive reports as
    // NotANumber.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    int64_t value = 0;
    for (char c : text)
        value = value * 10 + (c - '0'); // at most nine digits: no overflow
    return negative ? -value : value;
}

MemberHeader parseMemberHeader(std::string_view header)
{
    MemberHeader result;
    if (header.size() != size_t(MemberHeaderSize))
        return result;
    // One byte allows at most 255, so the name ends by byte 256 at the latest, where the size
    // field starts.
    const size_t nameLength = static_cast<unsigned char>(header[0]);
    result.memberName = std::string(header.substr(1, nameLength));
    uint32_t size = 0;
    // The size field is little-endian: bytes 10 00 00 00 give 16. A set top bit turns memberSize
    // negative, which planArchive refuses.
    for (int i = 3; i >= 0; --i)
        size = (size << 8) | static_cast<unsigned char>(header[size_t(MemberSizeField + i)]);
    result.memberSize = static_cast<int32_t>(size);
    return result;
}

bool isPlainMemberName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The explicit length of 4 puts NUL in the set; the literal alone would end at it.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

ArchivePlan planArchive(ArchiveSource &source)
{
    const int64_t fileSize = source.size();
    if (fileSize < ArchiveTrailerSize)
        return refused("the file is too short to hold an archive trailer");
    const int64_t trailerStart = fileSize - ArchiveTrailerSize;

    std::string trailer(size_t(ArchiveTrailerSize), '\0');
    if (!source.readAt(trailerStart, trailer.data(), ArchiveTrailerSize))
        return refused("the archive trailer cannot be read");
    const std::optional<int64_t> firstHeader = parseTrailer(trailer);
    if (!firstHeader) {
        ArchivePlan plan;
        plan.outcome = PlanOutcome::NotANumber;
        return plan;
    }
    // An offset equal to trailerStart is allowed and gives Unpack with no members.
    if (*firstHeader < 0 || *firstHeader > trailerStart)
        return refused("the first-header offset " + std::to_string(*firstHeader) + " lies outside the archive");

    ArchivePlan plan;
    plan.outcome = PlanOutcome::Unpack;
    std::string header(size_t(MemberHeaderSize), '\0');
    int64_t position = *firstHeader;
    // Position is always the end of the previous member, so members neither overlap nor leave
    // gaps. The size checks never let it pass trailerStart, so the loop ends exactly there.
    while (position < trailerStart) {
        const auto refusedHere = [position](const char *why) {
            return refused(std::string(why) + " (member header at offset " + std::to_string(position) + ")");
        };
        if (trailerStart - position < MemberHeaderSize)
            return refusedHere("a member header runs past the trailer");
        if (!source.readAt(position, header.data(), MemberHeaderSize))
            return refusedHere("a member header cannot be read");
        MemberHeader member = parseMemberHeader(header);
        if (!isPlainMemberName(member.memberName))
            return refusedHere("a member name is empty or has folder parts");
        const int64_t dataOffset = position + MemberHeaderSize;
        if (member.memberSize < 0)
            return refusedHere("a member size is negative");
        // Comparing against the remaining room avoids overflow. With trailerStart 1000 and a
        // header at 700, data starts at 960 and may be at most 40 bytes long.
        if (member.memberSize > trailerStart - dataOffset)
            return refusedHere("a member runs past the trailer");
        position = dataOffset + member.memberSize;
        plan.members.push_back({std::move(member.memberName), dataOffset, member.memberSize});
    }
    return plan;
}

std::string memberHeaderBytes(std::string_view memberName, int32_t memberSize)
{
    // The name's length must fit the single length byte; a longer one gives an empty string.
    if (memberName.size() > size_t(MemberNameCapacity))
        return {};
    std::string header(size_t(MemberHeaderSize), '\0');
    header[0] = static_cast<char>(memberName.size());
    std::copy(memberName.begin(), memberName.end(), header.begin() + 1);
    // The cast keeps a negative size's bits, written lowest byte first to match parseMemberHeader.
    const auto size = static_cast<uint32_t>(memberSize);
    for (int i = 0; i < 4; ++i)
        header[size_t(MemberSizeField + i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return header;
}

std::string trailerBytes(int64_t firstHeaderOffset)
{
    if (firstHeaderOffset < 0 || firstHeaderOffset > LargestFirstHeaderOffset)
        return {};
    std::string digits = std::to_string(firstHeaderOffset);
    // Left-pads to nine digits: 4096 becomes the length byte 9 followed by "000004096", ten bytes
    // in all.
    digits.insert(0, size_t(OffsetDigits) - digits.size(), '0');
    return std::string(1, char(OffsetDigits)) + digits;
}

} // namespace sfx
