#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// The console's service-board command menus. Every command goes to the
// address in Param on UDP port 1979.
namespace KtxCmd
{
struct DateTime_t
{
    int day;
    int month;
    int year;
    int hour;
    int minute;
    int second;
};
std::ostream& operator<<(std::ostream& out, const DateTime_t& value);

// Values kept between screens.
extern uint16_t aFanSet[2];
extern uint16_t aFanGet[2];
extern int aTemp[11];
extern int aVolts[8];

// Folder of the pulled archives ("/tmp" by default).
void setArchiveFolder(const std::string& folder);
const std::string& archiveFolder();

// Thousandths as one sign, the units and three digits: -1500 prints -1.500.
std::string thousandths(int value);

void mainMenu();
void FanTempMenu();
void DateTimeMenu();
void VoltageMenu();

void getVersion();
void getModulesVersion();
int getTar(const char* boardPath, const char* localFile);
void getTar();
void getTarInLoop();
void getCntCmd(unsigned char port, unsigned char second);
void getCnt();
bool CmdSetFans(unsigned char mode, unsigned char fans12, unsigned char fans34);
int CmdGetFans(uint16_t& fans12, uint16_t& fans34);
bool CmdGetTemp(int* values);
bool CmdGetVoltages(int* values);
void SetFansSpeed();
void SetFanToNormalMode();
void setFanToQuietMode();
void readFanAndTemp();
void showVoltageTemp();
void UpdateVoltages();
void EnableTask();
void SetLoggerLevel(int level);
void SetLoggerVerbose();
void SetLoggerInfo();
void reboot();
bool SendDateTime(const DateTime_t& dateTime);
void SetCurrentSystemTime();
void SetDateTimeValue();
void ServiceRS232();

// Client of the board's serial-port command.
class CServiceRS232
{
public:
    CServiceRS232() = default;
    ~CServiceRS232();
    CServiceRS232(const CServiceRS232&) = delete;
    CServiceRS232& operator=(const CServiceRS232&) = delete;

    void Open(const char* device, unsigned speed);
    void Close();
    unsigned GetRxQueueSize();
    // Replies copy at most the caller's buffer length (readLength / length).
    int WriteRead(unsigned char* buffer, unsigned short writeLength, unsigned short readLength, unsigned timeout,
                  bool flag);
    int Write(unsigned char* buffer, unsigned short length);
    int Read(unsigned char* buffer, unsigned short length, unsigned timeout, bool flag);

    int16_t handle = -1;
};
} // namespace KtxCmd
