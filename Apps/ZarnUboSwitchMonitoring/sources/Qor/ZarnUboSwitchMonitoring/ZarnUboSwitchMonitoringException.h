/*
 * Base exception holding a message that what() returns. InvalidInputParameterException reuses its
 * constructor, so a handler for the base type also catches parse errors.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Qor::ZarnUboSwitchMonitoring
{

class ZarnUboSwitchMonitoringException : public std::exception
{
public:
    explicit ZarnUboSwitchMonitoringException(std::string message)
        : m_message(std::move(message))
    {
    }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

class InvalidInputParameterException : public ZarnUboSwitchMonitoringException
{
public:
    using ZarnUboSwitchMonitoringException::ZarnUboSwitchMonitoringException;
};

} // namespace Qor::ZarnUboSwitchMonitoring
