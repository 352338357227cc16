#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Qor/ZarnUboSwitchTaskManager/ITaskRepository.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// Task records in memory, ordered by id; one mutex guards every operation.
class InMemoryTaskDataSet : public ITaskRepository
{
public:
    InMemoryTaskDataSet();
    ~InMemoryTaskDataSet() override = default;

    TaskEntity Create(std::string const& name) override;
    bool Get(TaskEntity& entity) override;
    std::vector<Common::Guid> GetAll() override;
    std::vector<Common::Guid> GetCompleted() override;
    bool Update(TaskEntity const& entity) override;
    bool SetProgress(Common::Guid const& id, std::int8_t progress) override;
    bool SetCompleted(Common::Guid const& id) override;
    bool SetError(Common::Guid const& id, std::string const& message) override;
    bool SetCancel(Common::Guid const& id) override;
    bool Delete(Common::Guid const& id) override;
    void DeleteAll() override;

private:
    // Applies the change to the stored record under the lock and logs it as an update.
    bool Modify(Common::Guid const& id, std::function<void(TaskEntity&)> const& change);

    std::mutex m_mutex;
    std::map<Common::Guid, TaskEntity> m_tasks;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
