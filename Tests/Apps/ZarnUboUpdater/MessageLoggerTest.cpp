// The updater's message logger, module versions and C utilities, in process.
#include "QorHwLGPL/ModuleVersion.h"
#include "QorHwLGPL/MsgLogger.h"
#include "QorHwLGPL/Utils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using QorHwLGPL::CMsgLogger;

// Keeps what it is given; while closed, delivery blocks in the sink.
class RecordingSink : public QorHwLGPL::CLoggerSink
{
public:
    // Both overloads go through Keep; this one, which has no module, records module 0.
    int Message(unsigned severity, const char* text, unsigned length) override
    {
        return Keep(severity, 0, text, length);
    }
    int Message(unsigned severity, unsigned module, const char* text, unsigned length) override
    {
        return Keep(severity, module, text, length);
    }
    // Needs no notify, because no waiter waits for the flag to turn false; later deliveries simply
    // block in Keep.
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Waits until the delivery thread is inside the sink.
    void WaitEntered()
    {
        // Returns once any Keep call has set m_entered; the flag is never reset, so later calls
        // return at once.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_entered; });
    }
    std::vector<std::string> Texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }
    std::vector<unsigned> Modules()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_modules;
    }

private:
    // Sets m_entered and wakes WaitEntered before blocking, so a test learns that the delivery
    // thread is held inside the sink. The text is stored only once the sink is open, and the full
    // length is returned.
    int Keep(unsigned, unsigned module, const char* text, unsigned length)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open; });
        m_texts.emplace_back(text, length);
        m_modules.push_back(module);
        return static_cast<int>(length);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    bool m_entered = false;
    std::vector<std::string> m_texts;
    std::vector<unsigned> m_modules;
};

TEST(MessageLogger, DeliversFormattedMessagesWithinTheThreshold)
{
    RecordingSink sink;
    {
        // 64 items; the logger is destroyed at the end of the block, before the sink is read.
        CMsgLogger logger(&sink, 64);
        // AddMessage returns the formatted length: "(BoardUpdate) failed: NACK\n" is 27
        // characters.
        EXPECT_EQ(logger.AddMessage(1, "(%s) failed: %s\n", "BoardUpdate", "NACK"), 27);
        // A message filtered by severity returns 0 and never reaches the sink.
        EXPECT_EQ(logger.AddMessage(4, "filtered %d", 4), 0);
        EXPECT_EQ(logger.ChangeMsgSev(6), 0);
        EXPECT_EQ(logger.AddMessage(4, "still filtered"), 0);
        EXPECT_EQ(logger.ChangeMsgSev(5), 0);
        // The module overload passes 7 through to the sink; 8 is the length of "module 7".
        EXPECT_EQ(logger.AddMessage(5, 7, "module %u", 7u), 8);
        const std::string longText(600, 'x');
        // The return is the full formatted length of 600, while the delivered text is cut to 511
        // characters.
        EXPECT_EQ(logger.AddMessageSync(0, "%s", longText.c_str()), 600);
        EXPECT_EQ(logger.AddMessage(0, "%s", ""), 0); // nothing formatted: nothing stored
    }
    const auto texts = sink.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "(BoardUpdate) failed: NACK\n");
    EXPECT_EQ(texts[1], "module 7");
    EXPECT_EQ(sink.Modules()[1], 7u);
    EXPECT_EQ(texts[2], std::string(511, 'x'));
}

TEST(MessageLogger, ItemCountIsCappedAt511)
{
    RecordingSink sink;
    // Asking for 1000 items gives 511, and the delivery thread is already running when the
    // constructor returns.
    CMsgLogger big(&sink, 1000);
    EXPECT_EQ(big.Engine()->Items(), 511);
    EXPECT_TRUE(big.Engine()->ThreadRunning());
}

TEST(MessageLogger, PlainAddGivesUpAndSyncAddWaitsWhenEveryItemIsInFlight)
{
    RecordingSink sink;
    {
        // With 4 items and the sink closed, the first message is taken by the delivery thread and
        // blocks in the sink, and the next three fill the remaining items.
        CMsgLogger logger(&sink, 4);
        sink.Close();
        ASSERT_GT(logger.AddMessage(1, "first"), 0);
        sink.WaitEntered(); // the thread holds item 1 inside the sink
        for (int i = 2; i <= 4; ++i)
            ASSERT_GT(logger.AddMessage(1, "m%d", i), 0);
        // With every item in use, a plain AddMessage returns 0 at once and its text is lost.
        EXPECT_EQ(logger.AddMessage(1, "dropped"), 0);
        // AddMessageSync blocks instead; the 100 ms timeout shows that it has not returned while
        // the sink is closed.
        auto waiting = std::async(std::launch::async, [&] { return logger.AddMessageSync(1, "waited"); });
        EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        sink.Open();
        // Opening the sink frees items, so the waiting call stores its text and returns its
        // length, 6.
        EXPECT_EQ(waiting.get(), 6);
    }
    // "dropped" never reaches the sink, and the order of the adds is kept.
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"first", "m2", "m3", "m4", "waited"}));
}

TEST(MessageLogger, EveryMessageOfManyProducersIsDeliveredOnceBeforeDestruction)
{
    RecordingSink sink;
    constexpr int Producers = 4;
    constexpr int PerProducer = 3000;
    {
        CMsgLogger logger(&sink, 64);
        std::vector<std::thread> producers;
        // Four threads each add 3000 messages with the blocking call, so none is dropped however
        // full the ring gets.
        for (int p = 0; p < Producers; ++p)
            producers.emplace_back(
                [&, p]
                {
                    for (int i = 0; i < PerProducer; ++i)
                        ASSERT_GT(logger.AddMessageSync(2, "%d:%d", p, i), 0);
                });
        for (auto& t : producers)
            t.join();
        // Destroyed at once: what is still in the ring must reach the sink too.
    }
    const auto texts = sink.Texts();
    ASSERT_EQ(texts.size(), static_cast<size_t>(Producers * PerProducer));
    // next[p] is the index expected next from producer p. Each "p:i" text must carry exactly that
    // index, which checks order within a producer and rules out repeats; the size check above
    // rules out losses.
    std::map<int, int> next;
    for (const auto& text : texts)
    {
        const int p = std::stoi(text);
        const int i = std::stoi(text.substr(text.find(':') + 1));
        EXPECT_EQ(i, next[p]++) << "producer " << p << " out of order or repeated";
    }
}

TEST(ModuleVersion, ListsModuleLinesAndOneMainRecord)
{
    // Room for 10 records.
    QorHwLGPL::CModuleVersion modules(10);
    modules.addModule("ZarnUboUpdater", 1, 0, 2, "0x200521", 2, true);
    modules.addModule("libQorHwLGPL", 1, 5, 7, "171022", 1, true);                  // second main: cleared
    modules.addModule("AVeryLongModuleNameIndeed", 10, 11, 12, 0, 0, 5, 21, false); // date cut to zeros
    modules.addModule(nullptr, 1, 2, 3, nullptr, 0, false);
    // Each listing line is built in this 55-byte buffer, which getModule also returns.
    char line[55];
    std::vector<std::string> lines;
    // begin resets the cursor, each getModule advances it, and end reports once every added record
    // has been passed.
    for (modules.begin(); !modules.end();)
        lines.push_back(modules.getModule(line));
    // Names are cut to 15 characters and padded to 19 columns; a null name shows as blanks and a
    // null date as 00/00/00.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ZarnUboUpdater     01.00.02 - 20/05/21 - Licence QOR",
                         "libQorHwLGPL       01.05.07 - 17/10/22 - Licence LGPL",
                         "AVeryLongModule    10.11.12 - 00/00/00 - Licence GPL",
                         "                   01.02.03 - 00/00/00 - Licence GPL",
                     }));
    char text[64];
    // The main-record form writes a four-digit year and spells "License".
    EXPECT_STREQ(modules.getMainModule(text), "ZarnUboUpdater - 01.00.02 - 20/05/2021 - License QOR");
    QorHwLGPL::ModuleVersion_t second{};
    // Reads the second record as a struct to check that its main flag was cleared, since it was
    // added after the first main record.
    modules.begin();
    modules.getModule();
    second = modules.getModule();
    EXPECT_FALSE(second.main);

    // With no capacity there is no main record: the text form gives a fixed message and the struct
    // form returns false.
    QorHwLGPL::CModuleVersion none(0);
    EXPECT_STREQ(none.getMainModule(text), "Invalid Main Module");
    QorHwLGPL::ModuleVersion_t record{};
    EXPECT_FALSE(none.getMainModule(record));
    uint8_t day = 0, month = 0, year = 0;
    // Each digit pair after the 0x prefix lands in its byte as written, so "15" becomes 0x15; the
    // call returns 0 here.
    EXPECT_EQ(QorHwLGPL::strDateToDMY("0x151222", &day, &month, &year), 0);
    EXPECT_EQ((std::vector<int>{day, month, year}), (std::vector<int>{0x15, 0x12, 0x22}));
}

TEST(HwLGPLUtilities, ListsAndLifo)
{
    // ListEntry forms a circular doubly linked list whose empty head points to itself, so removing
    // from an empty list returns the head rather than null.
    QorHwLGPL::ListEntry head, a, b;
    QorHwLGPL::ListInitHead(&head);
    EXPECT_EQ(QorHwLGPL::ListRemoveHead(&head), &head);
    EXPECT_EQ(QorHwLGPL::ListRemoveTail(&head), &head);
    QorHwLGPL::ListInsertTail(&head, &a);
    QorHwLGPL::ListInsertHead(&head, &b);
    // b went in at the head and a at the tail, so the tail removal yields a.
    EXPECT_EQ(QorHwLGPL::ListRemoveTail(&head), &a);
    EXPECT_EQ(QorHwLGPL::ListRemoveItem(&a), 0);
    // Removing b empties the list, which here comes with a return of 1 and head.next pointing back
    // to head.
    EXPECT_EQ(QorHwLGPL::ListRemoveItem(&b), 1);
    EXPECT_EQ(head.next, &head);

    // SListEntry is a singly linked LIFO: insert returns the previous head, and removal returns
    // null when the list is empty.
    QorHwLGPL::SListEntry lifo, x, y;
    QorHwLGPL::SListInitHead(&lifo);
    EXPECT_EQ(QorHwLGPL::SListRemoveHead(&lifo), nullptr);
    EXPECT_EQ(QorHwLGPL::SListInsertHead(&lifo, &x), nullptr);
    EXPECT_EQ(QorHwLGPL::SListInsertHead(&lifo, &y), &x);
    EXPECT_EQ(QorHwLGPL::SListRemoveHead(&lifo), &y);
    EXPECT_EQ(QorHwLGPL::SListRemoveHead(&lifo), &x);
    EXPECT_EQ(QorHwLGPL::SListRemoveHead(&lifo), nullptr);
    // 4 matches the two inserts and the two non-empty removals.
    EXPECT_EQ(lifo.sequence, 4u);
}

TEST(HwLGPLUtilities, TimeArithmetic)
{
    const struct
    {
        timespec start;
        long ms;
        bool capped;
        timespec expected;
    } cases[] = {
        {{0, 500000000}, 600, true, {1, 100000000}},
        {{0, 500000000}, 500, true, {1, 0}},
        {{0, 999999999}, 2500, false, {3, 499999999}},
        {{2, 0}, 1, false, {2, 1000000}},
    };
    // Worked: 0.5 s + 600 ms = 1.1 s, 0.5 s + 500 ms carries exactly to 1 s, 0.999999999 s + 2500
    // ms = 3.499999999 s, and 1 ms adds 1000000 ns.
    for (const auto& c : cases)
    {
        timespec t = c.start;
        if (c.capped)
            QorHwLGPL::timespec_addms_cap(&t, c.ms);
        else
            QorHwLGPL::timespec_addms(&t, c.ms);
        EXPECT_EQ(t.tv_sec, c.expected.tv_sec) << c.ms;
        EXPECT_EQ(t.tv_nsec, c.expected.tv_nsec) << c.ms;
    }
    timespec a{5, 100}, b{3, 200};
    // 2 is what compare returns here, where a is later than b.
    EXPECT_EQ(QorHwLGPL::timespec_compare(&a, &b), 2);
    // 5 s 100 ns minus 3 s 200 ns borrows a second, giving 1 s 999999900 ns.
    QorHwLGPL::timespec_subtract(&a, &b);
    EXPECT_EQ(a.tv_sec, 1);
    EXPECT_EQ(a.tv_nsec, 999999900);
    // Both conversions truncate: 1.9999999 s is 1999 ms and 1999999 µs.
    EXPECT_EQ(QorHwLGPL::timespec_milliseconds(&a), 1999u);
    EXPECT_EQ(QorHwLGPL::timespec_microseconds(&a), 1999999u);
}

TEST(HwLGPLUtilities, CloseFromKeepsTheStandardDescriptors)
{
    // In a child, so the test process keeps its own descriptors; the verdict
    // comes back through descriptor 2, which must survive.
    int verdict[2];
    ASSERT_EQ(pipe(verdict), 0);
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0)
    {
        // Descriptor 2 becomes the pipe's write end, so the answer travels to the parent and
        // descriptor 2 must survive closefrom.
        dup2(verdict[1], 2);
        const int extra = open("/dev/null", O_RDONLY);
        // A descriptor at 700 checks that closing reaches well above the low numbers.
        const int high = dup2(extra, 700);
        QorHwLGPL::closefrom(3);
        const bool kept = fcntl(0, F_GETFD) != -1 && fcntl(1, F_GETFD) != -1 && fcntl(2, F_GETFD) != -1;
        // The original pipe ends are numbered 3 or above, so both must be closed too; only the
        // copy on 2 keeps the write end open.
        const bool closed = fcntl(extra, F_GETFD) == -1 && fcntl(high, F_GETFD) == -1 &&
                            fcntl(verdict[0], F_GETFD) == -1 && fcntl(verdict[1], F_GETFD) == -1;
        const char answer = kept && closed ? 'y' : 'n';
        (void)!write(2, &answer, 1);
        // _exit skips the gtest and static teardown that exit would run in the forked copy.
        _exit(0);
    }
    // The parent closes its own write end so that only the child's descriptor 2 holds the pipe
    // open.
    close(verdict[1]);
    char answer = 0;
    EXPECT_EQ(read(verdict[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    close(verdict[0]);
    int status = 0;
    // Reaps the child and checks that it exited normally with status 0.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
