#pragma once

#include "qor/logging/INestedDiagnosticContext.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// The composite factory's context: keeps nothing.
class DummyNestedDiagnosticContext : public qor::logging::INestedDiagnosticContext
{
public:
    void Push(std::string const&) override {}
    void Pop() override {}
    void Clear() override {}
    std::string Peek() const override { return {}; }
    std::string Print() const override { return {}; }
    std::deque<std::string> CloneStack() const override { return {}; }
    void InheritStack(std::deque<std::string>&) override {}
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
