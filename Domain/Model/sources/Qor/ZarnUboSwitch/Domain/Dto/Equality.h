#pragma once

#include <tuple>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Records compare field by field through their Tie().
template <typename Record, typename = decltype(std::declval<const Record&>().Tie())>
bool operator==(const Record& left, const Record& right)
{
    return left.Tie() == right.Tie();
}

template <typename Record, typename = decltype(std::declval<const Record&>().Tie())>
bool operator!=(const Record& left, const Record& right)
{
    return !(left == right);
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
