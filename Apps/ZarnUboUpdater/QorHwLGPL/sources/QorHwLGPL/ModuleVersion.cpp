/*
 * Keeps an ordered list of module version records and reads them back through a cursor. At most
 * one record is the main one, and the first added with the main flag claims it. Every getModule
 * form takes the next record through Next and either returns it, formats it as a line, or splits
 * it into caller-supplied outputs. The getMainModule forms do the same for the main record without
 * moving the cursor. Free functions hold a global list pointer, parse hexadecimal date codes, and
 * report this library's own version.
 */
#include "QorHwLGPL/ModuleVersion.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace QorHwLGPL
{

const char* const LicenseTxt[3] = {"GPL", "LGPL", "QOR"};
CModuleVersion* _g_pModules = nullptr;

namespace
{

// Any index of 3 or more gives an empty string instead of reading past the table.
const char* Licence(uint8_t index)
{
    return index < 3 ? LicenseTxt[index] : "";
}

// Each null output is skipped; a non-null name receives all 16 bytes, terminator included.
void Fields(const ModuleVersion_t& r, char* name, uint8_t* major, uint8_t* minor, uint8_t* build, uint8_t* licence)
{
    if (name)
        std::memcpy(name, r.name, sizeof r.name);
    if (major)
        *major = r.major;
    if (minor)
        *minor = r.minor;
    if (build)
        *build = r.build;
    if (licence)
        *licence = r.licence;
}

void DateText(const ModuleVersion_t& r, char* date)
{
    // The 9 bytes fit "DD/MM/YY" and its terminator, each byte as two hex digits, so 0x17 prints
    // "17".
    if (date)
        std::snprintf(date, 9, "%.2X/%.2X/%.2X", r.date1, r.date2, r.date3);
}

void DateBytes(const ModuleVersion_t& r, uint8_t* d1, uint8_t* d2, uint8_t* d3)
{
    if (d1)
        *d1 = r.date1;
    if (d2)
        *d2 = r.date2;
    if (d3)
        *d3 = r.date3;
}

} // namespace

CModuleVersion::CModuleVersion(unsigned char reserve)
{
    // Zero skips the reservation; the vector still grows on each add.
    if (reserve != 0)
        m_records.reserve(reserve);
}

void CModuleVersion::addModule(const char* name, uint8_t major, uint8_t minor, uint8_t build, const char* dateCode,
                               uint8_t licence, bool main)
{
    ModuleVersion_t r{};
    // Longer names are cut to 15 characters plus the terminator.
    if (name)
        std::snprintf(r.name, sizeof r.name, "%s", name);
    r.major = major;
    r.minor = minor;
    r.build = build;
    // Without a code the three date bytes stay zero.
    if (dateCode)
        strDateToDMY(dateCode, &r.date1, &r.date2, &r.date3);
    r.licence = licence;
    r.main = main;
    addModule(r);
}

void CModuleVersion::addModule(const char* name, uint8_t major, uint8_t minor, uint8_t build, uint8_t licence,
                               uint8_t date1, uint8_t date2, uint8_t date3, bool main)
{
    ModuleVersion_t r{};
    if (name)
        std::snprintf(r.name, sizeof r.name, "%s", name);
    r.major = major;
    r.minor = minor;
    r.build = build;
    // All three date bytes are taken only when day and month are both nonzero; otherwise even
    // date3 stays zero.
    if (date1 != 0 && date2 != 0)
    {
        r.date1 = date1;
        r.date2 = date2;
        r.date3 = date3;
    }
    r.licence = licence;
    r.main = main;
    addModule(r);
}

void CModuleVersion::addModule(ModuleVersion_t record)
{
    // Records passed in directly may lack a terminator, so one is forced.
    record.name[sizeof record.name - 1] = '\0';
    // Only the first main flag counts: adding A(main) and then B(main) sets m_main to 0 and stores
    // B with main false.
    if (record.main && m_main < 0)
        m_main = static_cast<int>(m_records.size());
    else
        record.main = false;
    m_records.push_back(record);
}

ModuleVersion_t CModuleVersion::Next()
{
    // Past the end a zeroed record comes back and the cursor stays put.
    if (end())
        return ModuleVersion_t{};
    return m_records[m_cursor++];
}

ModuleVersion_t CModuleVersion::getModule()
{
    return Next();
}

char* CModuleVersion::getModule(char* buffer)
{
    const ModuleVersion_t r = Next();
    // The cursor has already advanced even when no buffer is given.
    if (buffer == nullptr)
        return buffer;
    char version[16];
    // Each field is padded to two digits, so 1, 5, 7 gives "01.05.07".
    std::snprintf(version, sizeof version, "%.2d.%.2d.%.2d", r.major, r.minor, r.build);
    std::snprintf(buffer, 55, "%-15s %11s - %.2X/%.2X/%.2X - Licence %s", r.name, version, r.date1, r.date2, r.date3,
                  Licence(r.licence));
    return buffer;
}

ModuleVersion_t CModuleVersion::getModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, char* date,
                                          uint8_t* licence)
{
    const ModuleVersion_t r = Next();
    Fields(r, name, major, minor, build, licence);
    DateText(r, date);
    return r;
}

ModuleVersion_t CModuleVersion::getModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, uint8_t* date1,
                                          uint8_t* date2, uint8_t* date3, uint8_t* licence)
{
    const ModuleVersion_t r = Next();
    Fields(r, name, major, minor, build, licence);
    DateBytes(r, date1, date2, date3);
    return r;
}

bool CModuleVersion::getMainModule(ModuleVersion_t& record) const
{
    if (m_main < 0)
        return false;
    record = m_records[static_cast<size_t>(m_main)];
    return true;
}

const char* CModuleVersion::getMainModule(char* buffer) const
{
    ModuleVersion_t r{};
    // On failure the literal is returned, not the buffer, which is left untouched.
    if (buffer == nullptr || !getMainModule(r))
        return "Invalid Main Module";
    // The date bytes hold the code's hexadecimal digits, so they print as such.
    std::snprintf(buffer, 64, "%s - %.2d.%.2d.%.2d - %.2X/%.2X/20%.2X - License %s", r.name, r.major, r.minor, r.build,
                  r.date1, r.date2, r.date3, Licence(r.licence));
    return buffer;
}

std::string CModuleVersion::getMainModuleString() const
{
    char buffer[64];
    // The text is copied into the string before the local buffer goes away.
    return getMainModule(buffer);
}

bool CModuleVersion::getMainModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, char* date,
                                   uint8_t* licence) const
{
    ModuleVersion_t r{};
    if (!getMainModule(r))
        return false;
    Fields(r, name, major, minor, build, licence);
    DateText(r, date);
    return true;
}

bool CModuleVersion::getMainModule(char* name, uint8_t* major, uint8_t* minor, uint8_t* build, uint8_t* date1,
                                   uint8_t* date2, uint8_t* date3, uint8_t* licence) const
{
    ModuleVersion_t r{};
    if (!getMainModule(r))
        return false;
    Fields(r, name, major, minor, build, licence);
    DateBytes(r, date1, date2, date3);
    return true;
}

void setGlobalModuleVersionPtr(CModuleVersion* modules)
{
    _g_pModules = modules;
}
CModuleVersion* getGlobalModuleVersionPtr()
{
    return _g_pModules;
}

int strDateToDMY(const char* dateCode, uint8_t* day, uint8_t* month, uint8_t* year)
{
    // The code is read as hex, and strtoul accepts the "0x" prefix: "0x171022" gives day 0x17,
    // month 0x10, year 0x22, which print back as "17/10/22" through %.2X. A null code gives three
    // zeros, and the result is always 0.
    const unsigned long value = dateCode ? std::strtoul(dateCode, nullptr, 16) : 0;
    if (day)
        *day = static_cast<uint8_t>(value >> 16);
    if (month)
        *month = static_cast<uint8_t>(value >> 8);
    if (year)
        *year = static_cast<uint8_t>(value);
    return 0;
}

void GetVersion(const char** name, unsigned* major, unsigned* minor, unsigned* build, const char** dateCode)
{
    if (name)
        *name = "libQorHwLGPL";
    if (major)
        *major = 1;
    if (minor)
        *minor = 5;
    if (build)
        *build = 7;
    if (dateCode)
        *dateCode = "0x171022";
}

const char* GetVersionStr()
{
    return "libQorHwLGPL - 1.5.7 - 17/10/22";
}

} // namespace QorHwLGPL
