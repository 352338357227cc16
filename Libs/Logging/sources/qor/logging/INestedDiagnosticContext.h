/*
 * Interface for a stack of context strings that Push and Pop change and Peek and Print read;
 * CloneStack and InheritStack carry a whole stack between contexts as a deque.
 */
#pragma once

#include <deque>
#include <string>

namespace qor
{
namespace logging
{

class INestedDiagnosticContext
{
public:
    virtual ~INestedDiagnosticContext() = default;
    virtual void Push(std::string const& context) = 0;
    virtual void Pop() = 0;
    virtual void Clear() = 0;
    virtual std::string Peek() const = 0;
    virtual std::string Print() const = 0;
    virtual std::deque<std::string> CloneStack() const = 0;
    virtual void InheritStack(std::deque<std::string>& stack) = 0;
};

} // namespace logging
} // namespace qor
