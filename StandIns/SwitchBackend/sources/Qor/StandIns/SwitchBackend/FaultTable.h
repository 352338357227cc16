#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

enum class FaultKind : std::int32_t
{
    Normal = 0,               // answer normally, after the delay
    Fault = 1,                // the declared Fault_t with code and text
    ApplicationException = 2, // an application exception of type code with text
    NoResult = 3,             // a reply that holds neither value nor fault
    NeverAnswer = 4,          // hold the call until the peer goes or the stand-in stops
    CloseMidReply = 5,        // carry the call out, send half the reply, close
};

struct FaultSpec
{
    FaultKind kind = FaultKind::Normal;
    std::int32_t code = 0;
    std::string text;
    std::int32_t delayMs = 0;
    std::int32_t times = 0; // 0: every call until cleared

    // The declared Fault_t with this code (any number) and text.
    static FaultSpec Fault(std::int32_t code, std::string text) { return Of(FaultKind::Fault, code, std::move(text)); }
    // An application exception; type 0 is UNKNOWN, as a failing handler gives.
    static FaultSpec ApplicationException(std::string text, std::int32_t type = 0)
    {
        return Of(FaultKind::ApplicationException, type, std::move(text));
    }
    static FaultSpec NoResult() { return Of(FaultKind::NoResult); }
    static FaultSpec Delay(std::int32_t milliseconds) { return Of(FaultKind::Normal).After(milliseconds); }
    static FaultSpec NeverAnswer() { return Of(FaultKind::NeverAnswer); }
    static FaultSpec CloseMidReply() { return Of(FaultKind::CloseMidReply); }

    // Waits this long before acting.
    FaultSpec& After(std::int32_t milliseconds)
    {
        delayMs = milliseconds;
        return *this;
    }
    // Applies to the next count calls only.
    FaultSpec& Only(std::int32_t count)
    {
        times = count;
        return *this;
    }

private:
    static FaultSpec Of(FaultKind kind, std::int32_t code = 0, std::string text = {})
    {
        FaultSpec spec;
        spec.kind = kind;
        spec.code = code;
        spec.text = std::move(text);
        return spec;
    }
};

// Scripted answers per service and method. The method "*" stands for every
// method of its service; an exact entry wins over it.
class FaultTable
{
public:
    static constexpr std::int32_t MaximumDelayMs = 10 * 60 * 1000;

    // Throws std::invalid_argument for an empty name, an unknown kind, a
    // negative or excessive delay, or a negative count.
    void Set(std::string const& service, std::string const& method, FaultSpec const& spec);
    void Clear(std::string const& service, std::string const& method);
    void ClearAll();
    // The fault that applies to one call of service.method, counting it.
    std::optional<FaultSpec> Take(std::string const& service, std::string const& method);

private:
    using Key = std::pair<std::string, std::string>;
    std::mutex m_mutex;
    std::map<Key, FaultSpec> m_faults;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
