/*
 * Scripts the backend that domain commands reach through IZarnUboSwitchClientFactory.
 * FakeClientFactory builds clients through FakeBackend::Create, and those clients send Open, Close
 * and every operation to the same FakeBackend. The backend keeps one fault, one preset result and
 * an optional blocking gate, all set by the test, plus event and call lists that it fills as
 * clients act. Members that touch the fault, result, gate pointer or lists take m_mutex, so a test
 * thread can change them or read the lists while a command thread is inside a call.
 */
#pragma once

#include "Support/Gate.h"

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

#include <any>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

// The backend as the domain commands see it through the client factory:
// records what is asked of it and fails or blocks where told to.
class FakeBackend
{
public:
    // Only one fault is active at a time, and it stays until SetFault replaces it, so it hits
    // every later matching step, not just the next one.
    enum class Fault
    {
        None,
        CreateDomain,   // the factory throws DomainException
        CreateStandard, // the factory throws a standard exception
        CreateEmpty,    // the factory returns no client
        OpenDomain,
        OpenStandard,
        CallDomain,
        CallStandard,
        CallUnknown, // the call throws something that is not a std::exception
        CloseDomain,
        CloseStandard
    };

    // One entry per Invoke, in call order, including calls that then threw.
    struct Call
    {
        std::string operation;
        std::any arguments; // std::tuple of the decayed argument types
    };

    // By default a thrown DomainException carries "backend failure" and ErrorCode::NotFound; the
    // same text is used for the std::runtime_error faults.
    void SetFault(Fault fault, std::string text = "backend failure", Dto::ErrorCode code = Dto::ErrorCode::NotFound)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fault = fault;
        m_text = std::move(text);
        m_code = code;
    }
    // One result answers every non-void call until it is replaced, and calls do not consume it.
    void SetResult(std::any result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_result = std::move(result);
    }
    // Calls wait at this gate (after being recorded) until it opens.
    void BlockCallsAt(Gate* gate)
    {
        // Passing nullptr stops blocking only for calls that start later; calls already waiting
        // keep the gate they read.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_block = gate;
    }
    // Invoke opens this after recording each call and before blocking, so a test can wait on it to
    // know a call is inside the backend. Nothing in this class resets it.
    Gate& CallEntered() { return m_callEntered; }

    // Returns a copy taken under the lock, so the caller iterates its own snapshot while other
    // threads keep logging.
    std::vector<std::string> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<Call> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

    void Event(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }

    // The factory's side: a new client, or the creation fault.
    template <typename Client>
    std::unique_ptr<Client> Create(const std::string& service)
    {
        // Logged before the fault check, so failed creations still show.
        Event("create " + service);
        ThrowIf(Fault::CreateDomain, Fault::CreateStandard);
        if (CurrentFault() == Fault::CreateEmpty)
        {
            return nullptr;
        }
        return std::make_unique<Client>(*this);
    }

    void Open()
    {
        Event("open");
        ThrowIf(Fault::OpenDomain, Fault::OpenStandard);
    }
    void Close()
    {
        Event("close");
        ThrowIf(Fault::CloseDomain, Fault::CloseStandard);
    }

    template <typename R, typename... A>
    R Invoke(const char* operation, const A&... arguments)
    {
        // The gate pointer is copied under the lock and waited on after the lock is released;
        // waiting while holding m_mutex would stall Events(), SetFault and every other call.
        Gate* block = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(operation);
            m_calls.push_back({operation, std::any(std::make_tuple(arguments...))});
            block = m_block;
        }
        m_callEntered.Open();
        if (block != nullptr)
        {
            block->Wait();
        }
        // Faults are read after the gate, so a test can change the fault while a call is blocked
        // and the call obeys the new one.
        ThrowIf(Fault::CallDomain, Fault::CallStandard);
        if (CurrentFault() == Fault::CallUnknown)
        {
            throw 42;
        }
        // For a void R this branch is discarded and nothing is returned.
        if constexpr (!std::is_void_v<R>)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The cast must name the exact R. For example, a preset std::string read by a call
            // returning a vector throws std::bad_any_cast.
            return m_result.has_value() ? std::any_cast<R>(m_result) : R{};
        }
    }

private:
    Fault CurrentFault() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fault;
    }
    // Checks both faults under one lock; throwing leaves the lock_guard scope, which releases
    // m_mutex.
    void ThrowIf(Fault domain, Fault standard)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fault == domain)
        {
            throw Exception::DomainException(m_text, m_code);
        }
        if (m_fault == standard)
        {
            throw std::runtime_error(m_text);
        }
    }

    // Mutable so that the const members Events, Calls and CurrentFault can lock it.
    mutable std::mutex m_mutex;
    Fault m_fault = Fault::None;
    std::string m_text;
    Dto::ErrorCode m_code = Dto::ErrorCode::NotFound;
    std::any m_result;
    // Not owned; the gate must outlive any call that may still be waiting on it.
    Gate* m_block = nullptr;
    Gate m_callEntered;
    std::vector<std::string> m_events;
    std::vector<Call> m_calls;
};

// A client factory over a FakeBackend.
class FakeClientFactory : public Interfaces::IZarnUboSwitchClientFactory
{
public:
    explicit FakeClientFactory(FakeBackend& backend)
        : m_backend(backend)
    {
    }

    std::unique_ptr<Interfaces::IZarnUboSwitchConfigClient> CreateZarnUboSwitchConfigProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchEthernetClient> CreateZarnUboSwitchEthernetProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchGeneralPurposeClient>
    CreateZarnUboSwitchGeneralPurposeProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchHwMonitoringClient> CreateZarnUboSwitchHwMonitoringProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchInterfacesClient> CreateZarnUboSwitchInterfacesProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchLinkAggregationClient>
    CreateZarnUboSwitchLinkAggregationProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchLLDPClient> CreateZarnUboSwitchLLDPProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchMcRouteClient> CreateZarnUboSwitchMcRouteProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchMirroringClient> CreateZarnUboSwitchMirroringProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchNattingClient> CreateZarnUboSwitchNattingProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchProtectionSwitchingClient>
    CreateZarnUboSwitchProtectionSwitchingProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchPTPClient> CreateZarnUboSwitchPTPProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchVirtualInterfacesClient>
    CreateZarnUboSwitchVirtualInterfacesProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchVlanClient> CreateZarnUboSwitchVlanProxyClient() override;
    std::unique_ptr<Interfaces::IZarnUboSwitchManagementClient> CreateZarnUboSwitchManagementProxyClient() override;

private:
    FakeBackend& m_backend;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
