/*
 * Abstract store of TaskEntity records keyed by Common::Guid; InMemoryTaskDataSet in this document
 * has methods of matching names and signatures.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Qor/ZarnUboSwitchTaskManager/TaskEntity.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

class ITaskRepository
{
public:
    virtual ~ITaskRepository() = default;
    virtual TaskEntity Create(std::string const& name) = 0;
    // The entity is in/out: its TaskId picks the record, and true means the whole entity was
    // overwritten with the stored one.
    virtual bool Get(TaskEntity& entity) = 0;
    virtual std::vector<Common::Guid> GetAll() = 0;
    virtual std::vector<Common::Guid> GetCompleted() = 0;
    virtual bool Update(TaskEntity const& entity) = 0;
    virtual bool SetProgress(Common::Guid const& id, std::int8_t progress) = 0;
    virtual bool SetCompleted(Common::Guid const& id) = 0;
    virtual bool SetError(Common::Guid const& id, std::string const& message) = 0;
    virtual bool SetCancel(Common::Guid const& id) = 0;
    virtual bool Delete(Common::Guid const& id) = 0;
    virtual void DeleteAll() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
