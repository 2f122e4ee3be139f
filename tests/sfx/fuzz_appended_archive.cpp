// libFuzzer target for the archive reader. The input is a whole launcher file. The reader's
// plan is carried out on a simulated disk, and the harness checks on its own terms that every
// write lands directly in the unpack folder and every byte comes from inside the archive.

#include "AppendedArchive.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string UnpackFolder = "/windows/Sfx";

[[noreturn]] void failure(const char *what, const std::string &detail = std::string())
{
    std::fprintf(stderr, "archive fuzz failure: %s %s\n", what, detail.c_str());
    std::abort();
}

class InputSource : public sfx::ArchiveSource {
public:
    InputSource(const uint8_t *data, size_t size) : m_data(data), m_size(int64_t(size)) {}
    int64_t size() const override { return m_size; }
    bool readAt(int64_t offset, char *buffer, int64_t length) override
    {
        if (offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
            return false;
        for (int64_t i = 0; i < length; ++i)
            buffer[i] = char(m_data[offset + i]);
        return true;
    }

private:
    const uint8_t *m_data;
    int64_t m_size;
};

// The path a name gives when joined to the unpack folder and read the way Windows or Linux
// would read it: either separator, "." and "..", a leading separator or a drive for a root,
// and NUL ending the name early. Empty when it does not name a file directly in the folder.
std::string landingPath(const std::string &name)
{
    const std::string visible = name.substr(0, name.find('\0'));
    if (visible.size() != name.size() || visible.empty())
        return {};
    if (visible[0] == '/' || visible[0] == '\\' || visible.find(':') != std::string::npos)
        return {};
    std::vector<std::string> parts{"windows", "Sfx"};
    size_t start = 0;
    for (;;) {
        const size_t end = visible.find_first_of("/\\", start);
        const std::string part = visible.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Only a single plain part may follow the folder; anything else passes through folders.
    if (parts.size() != 3 || visible.find_first_of("/\\") != std::string::npos)
        return {};
    return "/" + parts[0] + "/" + parts[1] + "/" + parts[2];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InputSource source(data, size);
    const sfx::ArchivePlan plan = sfx::planArchive(source);
    const int64_t trailerStart = int64_t(size) - sfx::ArchiveTrailerSize;

    if (plan.outcome != sfx::PlanOutcome::Unpack) {
        if (!plan.members.empty())
            failure("a plan that is not carried out holds members");
        return 0;
    }

    // The members follow one another from the first header and end at the trailer.
    int64_t expectedHeader =
        plan.members.empty() ? trailerStart : plan.members.front().dataOffset - sfx::MemberHeaderSize;
    if (expectedHeader < 0)
        failure("a member header before the start of the file");
    std::map<std::string, std::string> disk;
    for (const sfx::PlannedMember &member : plan.members) {
        if (member.dataOffset != expectedHeader + sfx::MemberHeaderSize)
            failure("a gap or overlap between members");
        if (member.memberSize < 0 || member.memberSize > trailerStart - member.dataOffset)
            failure("member data outside the archive");
        const std::string path = landingPath(member.memberName);
        if (path.empty())
            failure("a write outside the unpack folder", member.memberName);
        // Carry the write out; reading outside the input would trip the address sanitiser.
        disk[path].assign(reinterpret_cast<const char *>(data) + member.dataOffset, size_t(member.memberSize));
        expectedHeader = member.dataOffset + member.memberSize;
    }
    if (expectedHeader != trailerStart)
        failure("the members do not end at the trailer");
    for (const auto &[path, content] : disk) {
        if (path.rfind(UnpackFolder + "/", 0) != 0 || path.find('/', UnpackFolder.size() + 1) != std::string::npos)
            failure("a file outside the unpack folder", path);
    }

    // Header fields survive being written again.
    for (const sfx::PlannedMember &member : plan.members) {
        const std::string header = sfx::memberHeaderBytes(member.memberName, int32_t(member.memberSize));
        const sfx::MemberHeader again = sfx::parseMemberHeader(header);
        if (again.memberName != member.memberName || again.memberSize != member.memberSize)
            failure("a header that does not read back");
    }
    return 0;
}
