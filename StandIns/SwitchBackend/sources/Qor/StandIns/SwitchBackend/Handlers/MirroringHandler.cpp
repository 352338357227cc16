/*
 * Stores mirroring sessions as an ordered list in the shared state, where each name is unique. Add
 * appends after checking the name, Delete removes by name through Find, and GetAll returns the
 * sessions in the order they were added.
 */
#include <algorithm>

#include "Mirroring.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

class MirroringHandler : public MirroringIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Add(Header_t const& header, MirroringSession_t const& desciption) override
    {
        QOR_STANDIN_ENTER(header, desciption);
        auto state = LockState();
        // The empty-name check comes before the duplicate check, so an empty name is always
        // reported as InvalidArgument.
        if (desciption.name.empty())
        {
            Refuse(ErrorCode_t::InvalidArgument, "mirroring session name is empty");
        }
        // Because of this check, names stay unique, and Delete and Find deal with at most one
        // match.
        if (Find(*state, desciption.name) != state->mirroringSessions.end())
        {
            Refuse(ErrorCode_t::AlreadyInUse, "mirroring session '" + desciption.name + "' exists already");
        }
        // The session is stored exactly as received, with every field as given.
        state->mirroringSessions.push_back(desciption);
    }

    void GetAll(std::vector<MirroringSession_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = LockState()->mirroringSessions;
    }

    void Delete(Header_t const& header, std::string const& name) override
    {
        QOR_STANDIN_ENTER(header, name);
        auto state = LockState();
        auto const found = Find(*state, name);
        if (found == state->mirroringSessions.end())
        {
            // Deleting an unknown name is refused instead of being ignored, unlike DeleteAll on an
            // empty list.
            Refuse(ErrorCode_t::NotFound, "mirroring session '" + name + "' does not exist");
        }
        state->mirroringSessions.erase(found);
    }

    void DeleteAll(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        LockState()->mirroringSessions.clear();
    }

private:
    // Performs a linear search by name and returns an iterator into the locked state's vector. The
    // caller must still hold that state when it uses or erases the iterator.
    static std::vector<MirroringSession_t>::iterator Find(SwitchData& data, std::string const& name)
    {
        return std::find_if(data.mirroringSessions.begin(), data.mirroringSessions.end(),
                            [&](MirroringSession_t const& session) { return session.name == name; });
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeMirroringService(HandlerContext const& context)
{
    return std::make_shared<MirroringProcessor>(std::make_shared<MirroringHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
