/*
 * Holds a value of T with a set flag; the value is always a real T, default-constructed while
 * unset, so the defaulted copy and move members need no special cases. ThisRef throws
 * std::runtime_error when unset, Reset returns flag and value to the default, and two unset
 * Optionals compare equal whatever they hold.
 */
#pragma once

#include <stdexcept>
#include <utility>

namespace Qor::ZarnUboSwitch::Domain::BaseTypes
{

// Value-or-nothing holder of the optional record fields. The value is kept default-constructed
// while unset, so that copies never touch storage that holds no object.
template <typename T>
class Optional
{
public:
    Optional() = default;
    Optional(const T& value)
        : m_isSet(true),
          m_value(value)
    {
    }
    Optional(T&& value)
        : m_isSet(true),
          m_value(std::move(value))
    {
    }

    Optional(const Optional&) = default;
    Optional(Optional&&) = default;
    Optional& operator=(const Optional&) = default;
    Optional& operator=(Optional&&) = default;

    // Assigning any T marks the Optional set, even when the value equals T().
    Optional& operator=(T&& value)
    {
        // Assigning the held value to itself only sets the flag, without moving an object onto
        // itself.
        if (&value != &m_value)
        {
            m_value = std::move(value);
        }
        m_isSet = true;
        return *this;
    }

    Optional& operator=(const T& value)
    {
        if (&value != &m_value)
        {
            m_value = value;
        }
        m_isSet = true;
        return *this;
    }

    bool IsSet() const { return m_isSet; }
    explicit operator bool() const { return m_isSet; }

    const T& ThisRef() const
    {
        if (!m_isSet)
        {
            throw std::runtime_error("Can't retrieve the value of a Null Optional value");
        }
        return m_value;
    }

    T& ThisRef()
    {
        if (!m_isSet)
        {
            throw std::runtime_error("Can't retrieve the value of a Null Optional value");
        }
        return m_value;
    }

    void Reset()
    {
        m_isSet = false;
        m_value = T();
    }

    friend bool operator==(const Optional& left, const Optional& right)
    {
        return left.m_isSet == right.m_isSet && (!left.m_isSet || left.m_value == right.m_value);
    }
    friend bool operator!=(const Optional& left, const Optional& right) { return !(left == right); }

private:
    bool m_isSet = false;
    T m_value{};
};

} // namespace Qor::ZarnUboSwitch::Domain::BaseTypes
