#pragma once

#include <cstdint>
#include <string>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

struct ConnectionInfo;

// How the processor finishes a call after the handler returned or gave up.
enum class ReplyDirective
{
    Normal,               // send what the generated processor wrote
    NoResult,             // send a reply with an empty result
    ApplicationException, // send an application exception instead
    CloseMidReply,        // send half of the reply, then close
    Drop,                 // send nothing and close
};

// The call being served on this thread. The processor sets it up around the
// generated processor; the handler reads it to journal and to apply faults.
struct CallContext
{
    std::string service;
    std::string method;
    std::int32_t sequenceId = 0;
    ConnectionInfo const* connection = nullptr;
    std::int64_t journalSequence = 0; // 0 until the call is journalled
    std::string outcome = "answered";
    ReplyDirective directive = ReplyDirective::Normal;
    std::int32_t exceptionType = 0;
    std::string exceptionText;

    // The context of the calling thread, or nullptr outside a call.
    static CallContext* Current();
};

// Makes a context current for the lifetime of the scope.
class CallContextScope
{
public:
    explicit CallContextScope(CallContext& context);
    ~CallContextScope();
    CallContextScope(CallContextScope const&) = delete;
    CallContextScope& operator=(CallContextScope const&) = delete;

private:
    CallContext* m_previous;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
