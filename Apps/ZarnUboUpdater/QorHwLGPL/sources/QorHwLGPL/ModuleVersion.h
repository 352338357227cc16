#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QorHwLGPL
{

extern const char* const LicenseTxt[3];

struct ModuleVersion_t
{
    char name[16];
    uint8_t major;
    uint8_t minor;
    uint8_t build;
    uint8_t date1; // day
    uint8_t date2; // month
    uint8_t date3; // two-digit year
    uint8_t licence;
    bool main;
};

// The module records a program reports, with a read cursor and one main record.
class CModuleVersion
{
public:
    explicit CModuleVersion(unsigned char reserve);

    void addModule(const char* name, uint8_t major, uint8_t minor, uint8_t build, const char* dateCode, uint8_t licence,
                   bool main);
    void addModule(const char* name, uint8_t major, uint8_t minor, uint8_t build, uint8_t licence, uint8_t date1,
                   uint8_t date2, uint8_t date3, bool main);
    void addModule(ModuleVersion_t record);

    void begin() { m_cursor = 0; }
    bool end() const { return m_cursor >= m_records.size(); }

    // The record under the cursor; each form advances the cursor.
    ModuleVersion_t getModule();
    // One line into a buffer of at least 55 bytes.
    char* getModule(char* buffer);
    ModuleVersion_t getModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, char* date, uint8_t* licence);
    ModuleVersion_t getModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, uint8_t* date1,
                              uint8_t* date2, uint8_t* date3, uint8_t* licence);

    // The main record; false when there is none.
    bool getMainModule(ModuleVersion_t& record) const;
    const char* getMainModule(char* buffer) const;
    std::string getMainModuleString() const;
    bool getMainModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, char* date, uint8_t* licence) const;
    bool getMainModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, uint8_t* date1, uint8_t* date2,
                       uint8_t* date3, uint8_t* licence) const;

private:
    ModuleVersion_t Next();

    std::vector<ModuleVersion_t> m_records;
    size_t m_cursor = 0;
    int m_main = -1;
};

void setGlobalModuleVersionPtr(CModuleVersion* modules);
CModuleVersion* getGlobalModuleVersionPtr();
extern CModuleVersion* _g_pModules;

int strDateToDMY(const char* dateCode, uint8_t* day, uint8_t* month, uint8_t* year);

// This library's own record.
void GetVersion(const char** name, unsigned* major, unsigned* minor, unsigned* build, const char** dateCode);
const char* GetVersionStr();

} // namespace QorHwLGPL
