/*
 * Drives the YModem worker through whole downloads against a SimulatedModule reached by its port
 * path, and checks what comes back. Each test follows the same order: it sets up the module's
 * options, makes a Recorder, then the worker, has the recorder follow it, opens the link and
 * starts a YModemJob. It then waits until isJobPending drops and compares the recorder's reports
 * with the commands and files the module received. All tests share one temporary project folder,
 * whose 20000-byte container initTestCase writes once, and setTimeouts shortens or lengthens the
 * worker's waits so that only the intended cause can end a job.
 */
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "designdocument.h"
#include "designtestutil.h"
#include "downloadtestutil.h"
#include "modulepicture.h"
#include "picturefixtures.h"
#include "qmypushbutton.h"
#include "simulatedmodule.h"
#include "ymodem.h"

namespace {

// Everything the worker reports, received in the test's thread as the window would. It is
// made before the worker it follows, so that it outlives it: the reports come queued from
// the worker's thread, and one on its way to a receiver being destroyed is delivered to
// nothing, or lost with its memory.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // Every connection uses the recorder as its context object, so each lambda runs in the
    // recorder's thread and appends in the order the worker emitted; the lists only fill while an
    // event loop turns, as in qWaitFor or QTRY_*.
    void follow(YModem *worker)
    {
        // Pairs of message kind and text. In these tests, kind 1 comes with failures, 6 with a
        // successful instruction text and 3 with the nothing-to-download notices.
        connect(worker, &YModem::s_sendMes, this, [this](int kind, const QString &text) {
            messages.append({kind, text});
        });
        // Four ints per report: job kind (0 project, 1 pictures, 2 fonts as the tests use them),
        // total, done and phase, where phase 1 is unpacking with a total of 100.
        connect(worker, &YModem::s_sendProgValue, this,
                [this](int kind, int total, int done, int phase) {
                    progress.append({kind, total, done, phase});
                });
        connect(worker, &YModem::s_sendPortStatus, this,
                [this](bool open) { portStates.append(open); });
        // The first argument is dropped; the lines are only searched by logHas.
        connect(worker, &YModem::s_sendDebugMes, this,
                [this](int, const QString &line) { lines.append(line); });
        connect(worker, &YModem::s_sendInstrParam, this,
                [this](const InstrParam &p) { limits.append(p); });
        // The three values read from a GETADDR answer, in the order linkTest expects them.
        connect(worker, &YModem::s_send485, this, [this](int e, int a, int c) {
            rs485.append({e, a, c});
        });
        connect(worker, &YModem::s_sendJobEnded, this, [this](int job, int outcome) {
            ends.append({job, outcome});
        });
    }
    // Each list keeps every report since follow, so a test can check order (first, last) as well
    // as content.
    QList<QPair<int, QString>> messages;
    // An inner list rather than a struct lets a test compare a whole report with a QList<int>
    // literal.
    QList<QList<int>> progress;
    QList<bool> portStates;
    QStringList lines;
    QList<InstrParam> limits;
    QList<QList<int>> rs485;
    // One entry per finished job; a job replaced by a new request adds none of its own in
    // requestDuringJob.
    QList<QPair<int, int>> ends; // job, outcome

    // Matches a substring of any debug line, so a check on a hex prefix such as "--接收：06" passes
    // whatever bytes follow in that line; with no lines it returns false.
    bool logHas(const QString &text) const
    {
        for (const QString &line : lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
};

// The message a project download reports when it times out. failures() also uses it as a marker
// for the rows whose time-outs it shortens, and compares it with each row's expected text.
const QString Timeout = QStringLiteral("通信超时，项目下载失败，请您确认通信是否正常！");

// A time-out far above any machine's delay: a wait that ends then ended for its own reason.
constexpr int Forever = 600000;

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry SimulatedModuleOptions through the data
// rows of the data-driven tests.
Q_DECLARE_METATYPE(SimulatedModuleOptions)

class TestYModem : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The project container: 20000 bytes from seed 7, written once and compared byte for byte with
    // what the module received. With 1024-byte blocks it takes 20 data blocks (20000 / 1024 =
    // 19.5, rounded up).
    QByteArray container;

    // Every job's projectFolder, and the parent of allFile, tempFonts and tempImages.
    QString folder() const { return dir.path() + QStringLiteral("/project"); }

    // A project job for allFile/all.cfg with one page holding 3 entries, each given a length of
    // 20, and one page file of 900 bytes. The tests use it where the module's limits are large
    // enough, and the tight limits row in failures() where they are not.
    YModemJob projectJob() const
    {
        YModemJob job;
        job.job = YModemJob::Project;
        job.directory = folder() + QStringLiteral("/allFile/");
        job.fileName = QStringLiteral("all.cfg");
        // The Page fields here are widgetCount and textLengths, as jobCopiesTheDesign reads them
        // back.
        job.pages = {YModemJob::Page {3, {{0, 20}, {1, 20}, {2, 20}}}};
        job.pageFileSizes = {900};
        job.projectFolder = folder();
        return job;
    }

    // Succeeds only when a new port report arrives after the call and the latest one says open. A
    // report of a failed open leaves the predicate false until the wait runs out.
    static bool openLink(YModem &worker, Recorder &log, const QString &path, int baud = 345600)
    {
        // Counting the reports first keeps an open state reported earlier from satisfying this
        // wait.
        const int before = log.portStates.size();
        worker.slotOpenClosePort(true, path, baud);
        // qWaitFor turns the event loop while it waits, which is what lets the queued port report
        // reach the recorder at all.
        return QTest::qWaitFor(
            [&] { return log.portStates.size() > before && log.portStates.last(); }, Forever);
    }

    // Only watches the pending flag. Reports emitted as the job ends may still be queued, which is
    // why later checks on ends and messages use QTRY_*.
    static bool waitIdle(YModem &worker, int ms = Forever)
    {
        return QTest::qWaitFor([&] { return !worker.isJobPending(); }, ms);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Seed 7 makes the container the same on every run.
        container = randomBytes(20000, 7);
        QVERIFY(writeFile(folder() + "/allFile/all.cfg", container));
    }

    // Four module behaviours that must all end in the same clean download: plain, ACK at the first
    // EOT, the final report sent with the last ACK, and the limits reply split into 5 pieces.
    void project_data()
    {
        QTest::addColumn<SimulatedModuleOptions>("options");
        SimulatedModuleOptions plain;
        QTest::newRow("module") << plain;
        SimulatedModuleOptions standard;
        standard.ackFirstEot = true;
        QTest::newRow("ACK at the first EOT") << standard;
        SimulatedModuleOptions together;
        together.reportWithAck = true;
        QTest::newRow("report with the last ACK") << together;
        SimulatedModuleOptions pieces;
        pieces.limitsPieces = 5;
        QTest::newRow("limits in pieces") << pieces;
    }
    // One project download without any error: no message, ended Done, the command pair si 1 then
    // dcfg, and exactly the container received as all.cfg.
    void project()
    {
        QFETCH(SimulatedModuleOptions, options);
        SimulatedModule module(options);
        QVERIFY(module.isValid());
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(projectJob());
        QVERIFY(worker.isJobPending());
        QVERIFY(waitIdle(worker));
        // An empty list here means a successful project download reports nothing to the window.
        QCOMPARE(log.messages, (QList<QPair<int, QString>>()));
        // QTRY because the end report may still be queued when waitIdle returns.
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{YModemJob::Project, YModem::Done}}));
        QCOMPARE(module.commands(), (QStringList {"si 1", "dcfg"}));
        const auto files = module.files();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).name, QString("all.cfg"));
        QCOMPARE(files.at(0).size, qint64(container.size()));
        QVERIFY(files.at(0).data == container);

        // The last report is the unpacking phase at 100 of 100, so unpacking progress follows the
        // transfer.
        QTRY_VERIFY(!log.progress.isEmpty()
                    && log.progress.last() == (QList<int> {0, 100, 100, 1}));
        const int size = container.size();
        // Transfer progress is counted in bytes: it starts at 0 of 20000.
        QCOMPARE(log.progress.first(), (QList<int> {0, size, 0, 0}));
        // It stops at size - 1 (19999) until the module confirms the batch, then reaches the full
        // size, as batchCompleteOnlyWhenConfirmed also checks.
        QVERIFY(log.progress.contains(QList<int> {0, size, size - 1, 0}));
        QVERIFY(log.progress.contains(QList<int> {0, size, size, 0}));
        // Percentages rise to 100 in the unpacking phase.
        int last = -1;
        // In phase 1 each shown percentage must be higher than the one before, and the last must
        // be 100.
        for (const QList<int> &p : qAsConst(log.progress)) {
            if (p.at(3) == 1) {
                QVERIFY(p.at(2) > last);
                last = p.at(2);
            }
        }
        QCOMPARE(last, 100);
        QTRY_VERIFY(log.logHas("项目解压完成！"));
        QVERIFY(log.logHas("文件打开成功！"));
        QVERIFY(log.logHas("--发送：si 1\n"));
        // 06 is the YModem ACK byte, so at least one acknowledgement was logged as received.
        QVERIFY(log.logHas("--接收：06"));
        // The logged start of block 0 for all.cfg: the YModem header block, which carries the file
        // name and its 20000-byte size as decimal text.
        QVERIFY(log.logHas("--发送：01 00 FF 61 6C 6C 2E 63 66 67 00 32 30 30 30 30 00 "));
    }

    // Each row gives the module's behaviour, whether the port is opened, the file to send, the one
    // message expected and the commands the module must have seen. A commands list that stops at
    // si 1 means the batch was never announced.
    void failures_data()
    {
        QTest::addColumn<SimulatedModuleOptions>("options");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("commands");
        SimulatedModuleOptions plain;
        SimulatedModuleOptions tight = plain;
        // MAX_PAGE=0 is below the job's one page and LEFT_FLASH=10 is below its 900-byte page
        // file, so both limits fail together in one message.
        tight.limitsReply = "MAX_PAGE=0\r\nMAX_WIDGETS=200\r\nDEFAULT_MAX_STR_SIZE=512\r\n"
                            "LEFT_MEM=1048576\r\nLEFT_FLASH=10\r\nOK\r\n";
        QTest::newRow("limits") << tight << true << "all.cfg"
                                << "页面超上限、文件超Flash上限" << QStringList {"si 1"};
        QTest::newRow("port closed") << plain << false << "all.cfg"
                                     << "通信未打开，请您确认通信是否打开！" << QStringList();
        // A file that is missing or empty stops the job before any command goes out.
        QTest::newRow("missing file") << plain << true << "none.cfg"
                                      << "项目下载失败，请您确认文件是否存在！" << QStringList();
        QTest::newRow("empty file") << plain << true << "empty.cfg"
                                    << "项目下载失败，请您确认文件是否存在！" << QStringList();
        SimulatedModuleOptions nak = plain;
        // Refusing every data block makes the worker give up after 10 refusals of block 1; the
        // first data block counts as 1, block 0 being the start block.
        nak.nakDataBlocks = true;
        QTest::newRow("NAK") << nak << true << "all.cfg"
                             << "模块连续10次拒收文件all.cfg的第1块，项目下载失败！"
                             << QStringList {"si 1", "dcfg"};
        SimulatedModuleOptions garbledAcks = plain;
        // garbleAcks = 1 spoils every answer, so even the start block is never taken.
        garbledAcks.garbleAcks = 1;
        QTest::newRow("every ACK garbled") << garbledAcks << true << "all.cfg"
                                           << "模块连续10次拒收文件all.cfg的起始块，项目下载失败！"
                                           << QStringList {"si 1", "dcfg"};
        SimulatedModuleOptions cancels = plain;
        cancels.cancelAtBlock = 3;
        QTest::newRow("module cancels") << cancels << true << "all.cfg"
                                        << "模块取消了项目下载！" << QStringList {"si 1", "dcfg"};
        SimulatedModuleOptions lacking = plain;
        // The reply has no LEFT_MEM and no LEFT_FLASH, and the message names both.
        lacking.limitsReply = "MAX_PAGE=30\r\nMAX_WIDGETS=200\r\nDEFAULT_MAX_STR_SIZE=512\r\n"
                              "BPS=345600\r\nOK\r\n";
        QTest::newRow("limits missing")
            << lacking << true << "all.cfg"
            << "模块的上限无法读取（缺少LEFT_MEM、LEFT_FLASH），项目下载失败！"
            << QStringList {"si 1"};
        SimulatedModuleOptions garbled = plain;
        // MAX_PAGE carries the letter O in place of a zero and LEFT_FLASH has a second equals
        // sign, so both values are unreadable while the other keys read fine.
        garbled.limitsReply = "MAX_PAGE=3O\r\nMAX_WIDGETS=200\r\nDEFAULT_MAX_STR_SIZE=512\r\n"
                              "LEFT_MEM=1048576\r\nLEFT_FLASH=65536=1\r\nOK\r\n";
        QTest::newRow("limits garbled")
            << garbled << true << "all.cfg"
            << "模块的上限无法读取（MAX_PAGE、LEFT_FLASH的值无法读取），项目下载失败！"
            << QStringList {"si 1"};
        SimulatedModuleOptions silent = plain;
        silent.silentLimits = true;
        // The three time-out rows fail in three places: before the announce, inside the batch and
        // while the module unpacks.
        QTest::newRow("silence") << silent << true << "all.cfg" << Timeout << QStringList {"si 1"};
        SimulatedModuleOptions mute = plain;
        mute.silentFromBlock = 3;
        QTest::newRow("silent inside the batch")
            << mute << true << "all.cfg" << Timeout << QStringList {"si 1", "dcfg"};
        SimulatedModuleOptions stall = plain;
        stall.stallAtPercent = 50;
        QTest::newRow("stall") << stall << true << "all.cfg" << Timeout
                               << QStringList {"si 1", "dcfg"};
        SimulatedModuleOptions unplug = plain;
        unplug.unplugAfterBlocks = 3;
        QTest::newRow("unplug") << unplug << true << "all.cfg"
                                << "串口%1已拔出，项目下载失败！" << QStringList {"si 1", "dcfg"};
    }
    void failures()
    {
        QFETCH(SimulatedModuleOptions, options);
        QFETCH(bool, open);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QStringList, commands);
        // Written for every row so that the empty-file row finds a zero-byte file; the other rows
        // leave it unused.
        QVERIFY(writeFile(folder() + "/allFile/empty.cfg", QByteArray()));
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        if (open)
            QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job = projectJob();
        job.fileName = file;
        worker.startJob(job);
        const QString tag = QTest::currentDataTag();
        // With Forever in force no step can time out while the module is still working; the
        // time-outs drop to 400 ms only once the row's silence has started.
        if (message == Timeout) {
            // Soon, but only once the module has fallen silent and the worker has taken what
            // came before: no earlier step of a slow machine times out.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    // For the stall row the worker must also have shown 50% of the unpacking, so
                    // the time-out hits unpacking and not the step before it.
                    return module.isSilent()
                        && (tag != "stall" || log.progress.contains(QList<int> {0, 100, 50, 1}));
                },
                10000));
            worker.setTimeouts(400, 400, 400);
        }
        QVERIFY(waitIdle(worker));
        // Restored so that the follow-up jobs below cannot time out on their own.
        worker.setTimeouts(Forever, Forever, Forever);
        QTRY_COMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.at(0).first, 1);
        // The unplug message carries the port path in %1, filled from the module here.
        QCOMPARE(log.messages.at(0).second,
                 message.contains("%1") ? message.arg(module.portPath()) : message);
        QCOMPARE(module.commands(), commands);
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{YModemJob::Project, YModem::Failed}}));
        // These failures end with a zeroed progress report, which clears the progress shown for
        // the failed job.
        if (message == Timeout || message.startsWith("串口") || message.startsWith("模块连续")
            || message.startsWith("模块取消"))
            QCOMPARE(log.progress.last(), (QList<int> {0, 0, 0, 0}));
        // A module that keeps refusing, or that stops answering inside the batch, is told to
        // leave it, and listens again.
        const bool refusing =
            tag == "NAK" || tag == "every ACK garbled" || tag == "silent inside the batch";
        // 18 is the YModem CAN byte; two of them end the module's batch, and the module counts one
        // cancelled batch.
        if (refusing) {
            QTRY_COMPARE(module.cancelledBatches(), 1);
            QVERIFY(log.logHas("--发送：18 18 "));
        }
        // A link test right after shows that the module left the batch and answers commands at
        // once.
        if (refusing || tag == "module cancels") {
            YModemJob link;
            link.job = YModemJob::InstructionText;
            link.instructionText = "GET_ADDR\r\n";
            worker.startJob(link);
            QVERIFY(waitIdle(worker));
            QTRY_COMPARE(log.messages.size(), 2);
            // The second message must be the instruction success, kind 6.
            QCOMPARE(log.messages.at(1), qMakePair(6, QString("指令集发送成功！")));
        }
        if (QTest::currentDataTag() == QLatin1String("limits")) {
            QCOMPARE(log.limits.size(), 1);
            // The limits signal still fires with the module's reported LEFT_FLASH of 10 even
            // though the job then fails on it.
            QCOMPARE(log.limits.at(0).getLeftFlash(), qint64(10));
        }
        if (QTest::currentDataTag() == QLatin1String("stall"))
            QVERIFY(log.progress.contains(QList<int> {0, 100, 50, 1}));
        // An unplugged port must be reported closed, so the next job fails with the port-not-open
        // message rather than trying to send.
        if (QTest::currentDataTag() == QLatin1String("unplug")) {
            // The port is closed and reported; a new job finds it closed.
            QCOMPARE(log.portStates.last(), false);
            worker.startJob(projectJob());
            QVERIFY(waitIdle(worker));
            QTRY_COMPARE(log.messages.size(), 2);
            QCOMPARE(log.messages.at(1).second, QString("通信未打开，请您确认通信是否打开！"));
        }
    }

    // A block spoilt on the line is refused by the module and sent again; the download ends
    // as if nothing had happened, and the next one works too. So with acknowledgements
    // garbled on the way back: each is taken as a refusal, and the module, which has the
    // block already, takes it once.
    void lineErrorsAreResent_data()
    {
        // Project or Fonts, so that single-file and two-file batches are both covered.
        QTest::addColumn<int>("job");
        QTest::addColumn<SimulatedModuleOptions>("options");
        // The hex the log shows for the spoilt answers: 15 is the YModem NAK, 18 a CAN, 43 the
        // letter C, and 86 is what garbled answers look like in the log.
        QTest::addColumn<QString>("answer"); // what the refusals look like in the log
        // corruptBlocks counts blocks as the module sees them, from 1, including block 0 and the
        // closing block 0.
        const auto corrupting = [](const QList<int> &blocks) {
            SimulatedModuleOptions options;
            options.corruptBlocks = blocks;
            return options;
        };
        SimulatedModuleOptions garbling;
        // garbleAcks = 3 spoils every third answer.
        garbling.garbleAcks = 3;
        // The container: block 0, 20 data blocks, the closing block 0.
        QTest::newRow("block 0") << int(YModemJob::Project) << corrupting({1}) << "15";
        QTest::newRow("data blocks") << int(YModemJob::Project) << corrupting({2, 7, 21}) << "15";
        QTest::newRow("closing block") << int(YModemJob::Project) << corrupting({22}) << "15";
        // Fonts of 3000 and 100 bytes: 1, 3 data; 5, 6 data; 7 closing.
        QTest::newRow("fonts") << int(YModemJob::Fonts) << corrupting({3, 5, 6, 7}) << "15";
        QTest::newRow("every third ACK garbled") << int(YModemJob::Project) << garbling << "86";
        QTest::newRow("every third ACK garbled, fonts")
            << int(YModemJob::Fonts) << garbling << "86";
        // The second font's block 0 (the sixth answer) is answered garbled, and its copy with
        // ACK alone: the C that came with the garbled answer still stands.
        SimulatedModuleOptions ackOnly;
        ackOnly.garbleAcks = 6;
        ackOnly.repeatedHeaderAckOnly = true;
        QTest::newRow("copy of block 0 acknowledged without C")
            << int(YModemJob::Fonts) << ackOnly << "86 43";
        // A CAN alone answers nothing either.
        SimulatedModuleOptions can = garbling;
        // Every third answer becomes a single CAN byte, which must not be taken as the module
        // ending the batch.
        can.garbledAck = 0x18;
        QTest::newRow("every third ACK a lone CAN") << int(YModemJob::Project) << can << "18";
        QTest::newRow("every third ACK a lone CAN, fonts") << int(YModemJob::Fonts) << can << "18";
        // The module reports its unpacking only once it has the batch.
        SimulatedModuleOptions closing;
        // Only the ACK to the closing block is spoilt, so the worker resends the closing block and
        // reaches unpacking only after that.
        closing.garbleClosingAck = true;
        QTest::newRow("closing block's ACK garbled") << int(YModemJob::Project) << closing << "86";
    }
    // Runs the same request twice so that a resend cannot leave the link in a state that spoils
    // the next download.
    void lineErrorsAreResent()
    {
        QFETCH(int, job);
        QFETCH(SimulatedModuleOptions, options);
        QFETCH(QString, answer);
        // Seeds 1 and 2 keep the fonts identical between tests, and noiseInFrontOfAnAnswer
        // rebuilds them from the same seeds.
        const QByteArray font0 = randomBytes(3000, 1);
        const QByteArray font3 = randomBytes(100, 2);
        QVERIFY(writeFile(folder() + "/tempFonts/0.font", font0));
        QVERIFY(writeFile(folder() + "/tempFonts/3.font", font3));
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob request = projectJob();
        if (job == YModemJob::Fonts) {
            request.job = YModemJob::Fonts;
            request.fontIds = QStringList {"0", "3"};
        }
        // Two runs on one worker and one module; each must end Done, and the ends list grows by
        // one per run.
        for (int run = 1; run <= 2; ++run) {
            worker.startJob(request);
            QVERIFY(waitIdle(worker));
            QTRY_COMPARE(log.ends.size(), run);
            QCOMPARE(log.ends.last().second, int(YModem::Done));
        }
        QCOMPARE(log.messages, (QList<QPair<int, QString>>()));
        const auto files = module.files();
        // The module keeps every file it received, so two project runs leave two copies of the
        // container and two font runs leave four files in request order.
        if (job == YModemJob::Project) {
            QCOMPARE(files.size(), 2);
            QVERIFY(files.at(0).data == container);
            QVERIFY(files.at(1).data == container);
        } else {
            QCOMPARE(files.size(), 4);
            QVERIFY(files.at(0).data == font0 && files.at(2).data == font0);
            QVERIFY(files.at(1).data == font3 && files.at(3).data == font3);
        }
        // The refusal shape given by the row must appear in the log, which shows that the error
        // really happened.
        QVERIFY(log.logHas("--接收：" + answer));
    }

    // A stray byte in front of the module's answer is no refusal while the answer may still
    // come: nothing is sent again, so no later answer is taken for the wrong block.
    void noiseInFrontOfAnAnswer_data()
    {
        QTest::addColumn<int>("job");
        // Counted from 1 over every answer the module gives, block 0 and the last EOT included.
        QTest::addColumn<QList<int>>("acks"); // counted from 1, block 0 and last EOT included
        // The container: block 0, 20 data blocks, the second EOT.
        QTest::newRow("block 0") << int(YModemJob::Project) << QList<int> {1};
        QTest::newRow("data blocks") << int(YModemJob::Project) << QList<int> {2, 9, 21};
        QTest::newRow("second EOT") << int(YModemJob::Project) << QList<int> {22};
        // Fonts of 3000 and 100 bytes: 1, 2-4 data, 5; 6, 7 data, 8.
        QTest::newRow("fonts") << int(YModemJob::Fonts) << QList<int> {1, 3, 5, 6, 7, 8};
    }
    // The same request is sent twice: once to a module on a clean line to count the sends, and
    // once with noise before the listed answers. Any resend would raise the count.
    void noiseInFrontOfAnAnswer()
    {
        QFETCH(int, job);
        QFETCH(QList<int>, acks);
        QVERIFY(writeFile(folder() + "/tempFonts/0.font", randomBytes(3000, 1)));
        QVERIFY(writeFile(folder() + "/tempFonts/3.font", randomBytes(100, 2)));
        YModemJob request = projectJob();
        if (job == YModemJob::Fonts) {
            request.job = YModemJob::Fonts;
            request.fontIds = QStringList {"0", "3"};
        }
        // What a clean line takes.
        const auto sends = [](const Recorder &log) {
            return int(std::count_if(log.lines.begin(), log.lines.end(),
                                     [](const QString &l) { return l.contains("--发送："); }));
        };
        int cleanSends = 0;
        {
            SimulatedModule module;
            Recorder log;
            YModem worker;
            log.follow(&worker);
            QVERIFY(openLink(worker, log, module.portPath()));
            worker.startJob(request);
            QVERIFY(waitIdle(worker));
            QTRY_COMPARE(log.ends.size(), 1);
            cleanSends = sends(log);
        }
        SimulatedModuleOptions options;
        options.noiseBeforeAcks = acks;
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(request);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{job, YModem::Done}}));
        QCOMPARE(log.messages, (QList<QPair<int, QString>>()));
        // A5 is the stray byte the module puts in front of its answers; its presence in the log
        // shows that the noise really came.
        QVERIFY(log.logHas("--接收：A5"));
        // The module saw no block twice, so no answer was taken as a refusal.
        QCOMPARE(module.repeatedBlocks(), 0);
        QCOMPARE(sends(log), cleanSends);
        const auto files = module.files();
        if (job == YModemJob::Project) {
            QCOMPARE(files.size(), 1);
            QVERIFY(files.at(0).data == container);
        } else {
            QCOMPARE(files.size(), 2);
            // Comparing with a second call of randomBytes only works because the same seed gives
            // the same bytes.
            QVERIFY(files.at(0).data == randomBytes(3000, 1));
            QVERIFY(files.at(1).data == randomBytes(100, 2));
        }
    }

    // Reports without line ends ("EP_10" and nothing after it) are acted on at once: the
    // module sends nothing behind "EP_90" until it has been shown.
    void unpackingReportsWithoutLineEnds()
    {
        // Reports every 60 ms, and holds the line after the 90% report until released.
        SimulatedModuleOptions options;
        options.reportIntervalMs = 60;
        options.holdAfterPercent = 90;
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(projectJob());
        // 90% must be shown while the module is holding, which is only possible if the report is
        // acted on without waiting for a line end.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return log.progress.contains(QList<int> {0, 100, 90, 1});
            },
            10000));
        // The module sets its hold only after it has written the report.
        QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
        module.release();
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.ends.size(), 1);
        QCOMPARE(log.ends.last().second, int(YModem::Done));
        // Collects the unpacking percentages in the order shown.
        QList<int> shown;
        for (const QList<int> &p : qAsConst(log.progress)) {
            if (p.at(3) == 1)
                shown.append(p.at(2));
        }
        // Some may be passed over when reports come faster than turns.
        QVERIFY2(shown.contains(90) && shown.last() == 100,
                 qPrintable(QString::number(shown.size())));
    }

    // Unpacking that stops times out after the unpacking time-out, not the step's; only a
    // report above every earlier one is progress, so a module that goes back and forth
    // times out too.
    void unpackingTimesOut_data()
    {
        // The unpacking percentage to wait for before the time-outs are changed.
        QTest::addColumn<SimulatedModuleOptions>("options");
        QTest::addColumn<int>("percent"); // shown on the way
        // The module stops after "EP_10".
        SimulatedModuleOptions stall;
        stall.reportIntervalMs = 50;
        // Reports every 50 ms and stops after 10%.
        stall.stallAtPercent = 10;
        QTest::newRow("stops at 10") << stall << 10;
        // 10 and 20 in turn, for longer than the test runs.
        SimulatedModuleOptions swinging;
        // 0, then 10 and 20 alternating 20000 times, is 40001 reports; at 30 ms each that is about
        // 20 minutes of reports that never rise above 20.
        swinging.reportIntervalMs = 30;
        swinging.reportEnd = "\r\n";
        swinging.reportPercents = {0};
        for (int i = 0; i < 20000; ++i)
            swinging.reportPercents << 10 << 20;
        QTest::newRow("back and forth") << swinging << 20;
    }
    void unpackingTimesOut()
    {
        QFETCH(SimulatedModuleOptions, options);
        QFETCH(int, percent);
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        // Nothing may time out until the module is shown to be unpacking.
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(projectJob());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return log.progress.contains(QList<int> {0, 100, percent, 1});
            },
            10000));
        // The step's time-out does not apply while the module unpacks.
        worker.setTimeouts(100, Forever, 100);
        QTest::qWait(300);
        QVERIFY(worker.isJobPending());
        // The unpacking time-out does, whatever reports still come.
        worker.setTimeouts(Forever, 300, Forever);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages, (QList<QPair<int, QString>> {{1, Timeout}}));
    }

    // Pictures count as sent only once the module confirmed the batch: a module that falls
    // silent after the last block leaves the job failed and never at its total.
    void batchCompleteOnlyWhenConfirmed()
    {
        QDir().mkpath(folder() + "/tempImages");
        const QString picture = folder() + "/tempImages/0_p.png";
        // Random pixels keep the PNG from compressing small, so the file spans at least three
        // 1024-byte blocks.
        QImage noise(40, 40, QImage::Format_RGB32);
        QRandomGenerator random(4);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                noise.setPixel(x, y, random.generate());
        QVERIFY(noise.save(picture)); // sent as it is
        const int size = int(QFileInfo(picture).size());
        // Above 2048 bytes means at least three blocks, so there is a block before the last one
        // whose progress can be checked.
        QVERIFY(size > 2048);
        // Rounds up: a 5000-byte file gives (5000 + 1023) / 1024 = 5 blocks.
        const int blocks = (size + 1023) / 1024;
        SimulatedModuleOptions options;
        // The module falls silent at the last block, so the batch is never confirmed.
        options.silentFromBlock = blocks;
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Pictures;
        job.imagePaths = QStringList {picture};
        job.projectFolder = folder();
        worker.startJob(job);
        // The time-out comes soon, but only once the module has fallen silent.
        QVERIFY(QTest::qWaitFor([&] { return module.isSilent(); }, 10000));
        worker.setTimeouts(300, 300, 300);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{YModemJob::Pictures, YModem::Failed}}));
        QCOMPARE(log.messages.at(0).second,
                 QString("通信超时，图片下载失败，请您确认通信是否正常！"));
        // Progress reached the start of the last block and then size - 1, but never the full size.
        QVERIFY(log.progress.contains(QList<int> {1, size, (blocks - 1) * 1024, 0}));
        QVERIFY(log.progress.contains(QList<int> {1, size, size - 1, 0}));
        for (const QList<int> &p : qAsConst(log.progress))
            QVERIFY(p.at(1) == 0 || p.at(2) < p.at(1));
        // The failure resets progress to zero.
        QCOMPARE(log.progress.last(), (QList<int> {1, 0, 0, 0}));
    }

    void pictures_data()
    {
        // pictureMode 0 sends each file's own bytes; 1 sends ModulePicture::convert of the decoded
        // image.
        QTest::addColumn<int>("mode");
        QTest::newRow("files as they are") << 0;
        QTest::newRow("converted") << 1;
    }
    void pictures()
    {
        QFETCH(int, mode);
        // A 3 by 2 half-transparent picture and a 40 by 30 JPEG, so that the conversion sees both
        // an alpha channel and a picture without one.
        QImage red(3, 2, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0, 128));
        QImage big(40, 30, QImage::Format_RGB32);
        big.fill(Qt::blue);
        const QString first = folder() + "/tempImages/0_red.png";
        const QString second = folder() + "/tempImages/1_big.jpg";
        QDir().mkpath(folder() + "/tempImages");
        QVERIFY(red.save(first));
        QVERIFY(big.save(second));
        SimulatedModule module;
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Pictures;
        job.pictureMode = mode;
        job.imagePaths = QStringList {first, second};
        job.projectFolder = folder();
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QCOMPARE(log.messages.size(), 0);
        // Pictures use si 2 and dpic, as the project uses si 1 and dcfg.
        QCOMPARE(module.commands(), (QStringList {"si 2", "dpic"}));
        const auto files = module.files();
        QCOMPARE(files.size(), 2);
        qint64 total = 0;
        for (int i = 0; i < 2; ++i) {
            const QString path = job.imagePaths.at(i);
            QFile source(path);
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QByteArray expected =
                mode == 0 ? source.readAll() : ModulePicture::convert(QImage(path));
            // Names take the index in the batch: i.suffix when sent as they are, i.bin when
            // converted.
            QCOMPARE(files.at(i).name,
                     mode == 0 ? QString("%1.%2").arg(i).arg(QFileInfo(path).suffix())
                               : QString("%1.bin").arg(i));
            QVERIFY(files.at(i).data == expected);
            total += expected.size();
        }
        QTRY_VERIFY(log.logHas("所有图片下载完成！"));
        QVERIFY(log.logHas("图片1下载完成！"));
        // Picture progress counts the bytes actually sent, converted or not, summed over both
        // files.
        QCOMPARE(log.progress.last(), (QList<int> {1, int(total), int(total), 0}));
        // Only conversion leaves allFile/temp.bin behind; it is removed so that later tests start
        // without it.
        QCOMPARE(QFile::exists(folder() + "/allFile/temp.bin"), mode == 1);
        QFile::remove(folder() + "/allFile/temp.bin");
    }

    // The converted picture never goes through a link: neither one named temp.bin nor an
    // allFile that leads elsewhere. What they point to stays as it was.
    void convertedPictureNeverGoesThroughALink_data()
    {
        QTest::addColumn<bool>("linkedFolder");
        QTest::newRow("temp.bin a link") << false;
        QTest::newRow("allFile a link") << true;
    }
    void convertedPictureNeverGoesThroughALink()
    {
        QFETCH(bool, linkedFolder);
        // A folder outside the project whose files must keep their content whatever the worker
        // writes.
        const QString outside = dir.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(writeFile(outside + "/temp.bin", "the user's"));
        QVERIFY(writeFile(outside + "/target", "the user's"));
        const QString allFile = folder() + "/allFile";
        // The real allFile is moved aside here and restored at the end, since other tests need the
        // container in it.
        QVERIFY(QDir().rename(allFile, folder() + "/allFile.kept"));
        if (linkedFolder) {
            // In one row allFile itself is a symbolic link to the outside folder; in the other a
            // real allFile holds a temp.bin that links to outside/target.
            QVERIFY(QFile::link(outside, allFile));
        } else {
            QVERIFY(QDir().mkpath(allFile));
            QVERIFY(QFile::link(outside + "/target", allFile + "/temp.bin"));
        }
        QDir().mkpath(folder() + "/tempImages");
        QImage red(3, 2, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0, 128));
        const QString picture = folder() + "/tempImages/0_red.png";
        QVERIFY(red.save(picture));

        SimulatedModule module;
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Pictures;
        job.pictureMode = 1;
        job.imagePaths = QStringList {picture};
        job.projectFolder = folder();
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QCOMPARE(log.messages.size(), 0);
        QCOMPARE(module.files().size(), 1);
        // The converted picture still reaches the module, so the worker did not refuse to work in
        // the linked place.
        QVERIFY(module.files().at(0).data == ModulePicture::convert(red));

        QCOMPARE(readFile(outside + "/temp.bin"), QByteArray("the user's"));
        QCOMPARE(readFile(outside + "/target"), QByteArray("the user's"));
        // Afterwards neither path is a link any more, yet both outside files are unchanged.
        QVERIFY(!QFileInfo(allFile).isSymLink());
        QVERIFY(!QFileInfo(allFile + "/temp.bin").isSymLink());
        // Removes the allFile the worker left, then puts the real one back for the other tests.
        QVERIFY(QDir(allFile).removeRecursively());
        QVERIFY(QDir().rename(folder() + "/allFile.kept", allFile));
    }

    void fonts()
    {
        const QByteArray font0 = randomBytes(3000, 1);
        const QByteArray font3 = randomBytes(100, 2);
        QVERIFY(writeFile(folder() + "/tempFonts/0.font", font0));
        QVERIFY(writeFile(folder() + "/tempFonts/3.font", font3));
        SimulatedModule module;
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Fonts;
        job.fontIds = QStringList {"0", "3"};
        job.projectFolder = folder();
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QCOMPARE(log.messages.size(), 0);
        // Fonts use si 3 and dfont.
        QCOMPARE(module.commands(), (QStringList {"si 3", "dfont"}));
        const auto files = module.files();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).name, QString("0.font"));
        QVERIFY(files.at(0).data == font0);
        QCOMPARE(files.at(1).name, QString("3.font"));
        QVERIFY(files.at(1).data == font3);
        QTRY_VERIFY(log.logHas("字库下载完成！"));
        // 3000 + 100 = 3100 bytes, the sum over both fonts, in a report of kind 2.
        QCOMPARE(log.progress.last(), (QList<int> {2, 3100, 3100, 0}));

        // A font that has gone missing is named.
        job.fontIds = QStringList {"0", "9"};
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.at(0),
                 qMakePair(1, QString("字库下载失败，9.font字体文件打开失败！")));
    }

    // What goes out is the file as it was when the job took it: another program that cuts
    // it short or rewrites it during the transfer neither ends the process nor mixes files.
    void fileChangedDuringTransfer_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("cut short") << true;
        QTest::newRow("rewritten") << false;
    }
    void fileChangedDuringTransfer()
    {
        QFETCH(bool, cut);
        // 60000 bytes is 59 blocks of 1024, well past the hold at block 5.
        const QByteArray font = randomBytes(60000, 5);
        const QString path = folder() + "/tempFonts/5.font";
        QVERIFY(writeFile(path, font));
        // Held after the first blocks while the file changes.
        SimulatedModuleOptions held;
        held.holdAtBlock = 5;
        SimulatedModule module(held);
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Fonts;
        job.fontIds = QStringList {"5"};
        job.projectFolder = folder();
        worker.startJob(job);
        QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
        // More than 4096 bytes sent shows that the first blocks went out; below 30000 shows that
        // the file is changed while most of it is still to be sent.
        QTRY_VERIFY(!log.progress.isEmpty() && log.progress.last().at(2) > 4096);
        QVERIFY(log.progress.last().at(2) < 30000);
        QFile file(path);
        if (cut) {
            // resize on a QFile that is not open truncates the file by its path, to 10 bytes.
            QVERIFY(file.resize(10));
        } else {
            // The rewrite keeps the length at 60000 but changes every byte, from seed 6.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.write(randomBytes(60000, 6)) == 60000);
            file.close();
        }
        module.release();
        QVERIFY(waitIdle(worker));
        QCOMPARE(log.messages.size(), 0);
        const auto files = module.files();
        QCOMPARE(files.size(), 1);
        // The module must still have the seed-5 bytes, read before the change.
        QVERIFY(files.at(0).data == font);
    }

    // Pictures and fonts that time out say so, not that a project failed.
    void timeOutNamesTheJob_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("message");
        QTest::newRow("pictures") << int(YModemJob::Pictures)
                                  << "通信超时，图片下载失败，请您确认通信是否正常！";
        QTest::newRow("fonts") << int(YModemJob::Fonts)
                               << "通信超时，字库下载失败，请您确认通信是否正常！";
    }
    void timeOutNamesTheJob()
    {
        QFETCH(int, job);
        QFETCH(QString, message);
        QVERIFY(writeFile(folder() + "/tempFonts/0.font", randomBytes(300, 3)));
        // Both a font and a picture are written so that either job type finds its file.
        QVERIFY(writePicture(folder() + "/tempImages/0_a.png", 300, 4));
        SimulatedModuleOptions silent;
        // The module never answers the limits query, so the job times out before the batch.
        silent.silentLimits = true;
        SimulatedModule module(silent);
        Recorder log;
        YModem worker;
        worker.setTimeouts(300, 300, 300);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob batch;
        // The other list is ignored, so one batch value serves both rows.
        batch.job = YModemJob::Type(job);
        batch.imagePaths = QStringList {folder() + "/tempImages/0_a.png"};
        batch.fontIds = QStringList {"0"};
        batch.projectFolder = folder();
        worker.startJob(batch);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages, (QList<QPair<int, QString>> {{1, message}}));
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{job, YModem::Failed}}));
    }

    // Closing the port under a job ends it at once, naming the job and the cause: the module
    // holds its answer and no time-out comes.
    void portClosedDuringJob()
    {
        // A large picture, so that the job is still inside the batch when the module holds at
        // block 1.
        QVERIFY(writePicture(folder() + "/tempImages/0_big.png", 40000, 5));
        SimulatedModuleOptions held;
        held.holdAtBlock = 1;
        SimulatedModule module(held);
        Recorder log;
        YModem worker;
        // Forever makes the port close the only thing that can end the job.
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob batch;
        batch.job = YModemJob::Pictures;
        batch.imagePaths = QStringList {folder() + "/tempImages/0_big.png"};
        batch.projectFolder = folder();
        worker.startJob(batch);
        QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
        // Closing the port during the held block must end the job with a message that names the
        // job and that the port was closed.
        worker.slotOpenClosePort(false, module.portPath(), 345600);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages,
                     (QList<QPair<int, QString>> {{1, "串口已关闭，图片下载失败！"}}));
        // Progress is reset as for other failures.
        QCOMPARE(log.progress.last(), (QList<int> {1, 0, 0, 0}));
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{YModemJob::Pictures, YModem::Failed}}));
    }

    // A cancelled job says nothing; a batch under way is ended on the line, so that the module
    // answers the next command at once.
    void cancel_data()
    {
        QTest::addColumn<SimulatedModuleOptions>("options");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("cancelledBatches");
        // The three rows cancel inside the batch, while waiting for the limits, and during
        // unpacking; only the first leaves a batch for the worker to cancel on the line.
        SimulatedModuleOptions held;
        held.holdAtBlock = 2;
        QTest::newRow("inside the batch") << held << "batch" << 1;
        SimulatedModuleOptions silent;
        silent.silentLimits = true;
        QTest::newRow("before the batch") << silent << "limits" << 0;
        SimulatedModuleOptions stall;
        stall.stallAtPercent = 50;
        QTest::newRow("while the module unpacks") << stall << "unpacking" << 0;
    }
    void cancel()
    {
        QFETCH(SimulatedModuleOptions, options);
        QFETCH(QString, phase);
        QFETCH(int, cancelledBatches);
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        // Only the cancel ends the job.
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(projectJob());
        // Each phase has its own sign that it was reached: the module holding a block, its first
        // command received, or the transfer-complete line in the log.
        if (phase == "batch")
            QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
        else if (phase == "limits")
            QVERIFY(QTest::qWaitFor([&] { return !module.commands().isEmpty(); }, 5000));
        else
            QVERIFY(QTest::qWaitFor([&] { return log.logHas("项目下载完成！"); }, 5000));
        // The cancel is asked for while the module still holds the block on the line.
        worker.cancelJob();
        // The module answers the block on the line.
        module.release();
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.ends, (QList<QPair<int, int>> {{YModemJob::Project, YModem::Cancelled}}));
        QCOMPARE(log.messages, (QList<QPair<int, QString>>()));
        // Only the batch row counts one cancelled batch; the log shows the two CAN bytes exactly
        // when the module counted one.
        QTRY_COMPARE(module.cancelledBatches(), cancelledBatches);
        QCOMPARE(log.logHas("--发送：18 18 "), cancelledBatches == 1);

        YModemJob link;
        link.job = YModemJob::InstructionText;
        link.instructionText = "GET_ADDR\r\n";
        worker.startJob(link);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages, (QList<QPair<int, QString>> {{6, "指令集发送成功！"}}));
        // Nothing to cancel once idle.
        worker.cancelJob();
        QVERIFY(!worker.isJobPending());
    }

    // A cancel is for the job pending when it was asked for, not for one requested after it.
    void cancelSparesALaterRequest()
    {
        SimulatedModuleOptions slow;
        // 50000 µs, that is 50 ms, per block slows the module so that the cancel and the new
        // request both arrive while the project is still being sent.
        slow.processingUs = 50000;
        SimulatedModule module(slow);
        Recorder log;
        YModem worker;
        worker.setTimeouts(300, 300, 300);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        worker.startJob(projectJob());
        // At least one data block shows that the project job really started before it is
        // cancelled.
        QVERIFY(QTest::qWaitFor([&] { return module.dataBlocks() >= 1; }, 5000));
        worker.cancelJob();
        YModemJob link;
        link.job = YModemJob::InstructionText;
        link.instructionText = "GET_ADDR\r\n";
        worker.startJob(link);
        QVERIFY(waitIdle(worker));
        QTRY_VERIFY(!log.ends.isEmpty());
        // The last end belongs to the instruction text and is not Cancelled, so the cancel did not
        // carry over to the request made after it.
        QCOMPARE(log.ends.last().first, int(YModemJob::InstructionText));
        QVERIFY(log.ends.last().second != YModem::Cancelled);
        QVERIFY(log.logHas("--发送：GET_ADDR"));
    }

    // A batch whose file cannot be sent stops before the module is told to receive it, so
    // the module still answers the next command.
    void unreadableFileStopsBeforeTheAnnounce_data()
    {
        // Each row gives the job type, the picture mode, the content written for the second file
        // and the expected message, with %1 standing for the project folder.
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString openFailed = "图片下载失败，%1/tempImages/1_gone.png图片打开失败！";
        // The limits the message names: 16777216 pixels in all or 65535 on a side.
        const QString tooLarge = "图片下载失败，%1/tempImages/1_gone.png图片为%2像素，超过"
                                 "16777216像素或某边超过65535像素！";
        // An empty QByteArray writes no file, so the picture is missing.
        QTest::newRow("picture gone")
            << int(YModemJob::Pictures) << 0 << QByteArray() << openFailed;
        QTest::newRow("picture that does not decode")
            << int(YModemJob::Pictures) << 1 << QByteArray("not a picture") << openFailed;
        // Sent as it is, it would still have to be a picture for the module.
        QTest::newRow("text sent as a picture")
            << int(YModemJob::Pictures) << 0 << QByteArray("not a picture") << openFailed;
        // Its size does not fit the module's header, and its bytes would not fit an int.
        QTest::newRow("26800 x 26800 to convert")
            << int(YModemJob::Pictures) << 1 << PictureFixtures::pngClaiming(26800, 26800)
            << tooLarge.arg("%1", "26800x26800");
        // 70000 is above 65535 on one side, even though 70000 × 2 pixels is small.
        QTest::newRow("wider than the header holds")
            << int(YModemJob::Pictures) << 1 << PictureFixtures::pngClaiming(70000, 2)
            << tooLarge.arg("%1", "70000x2");
        QTest::newRow("30000 x 30000 sent as it is")
            << int(YModemJob::Pictures) << 0 << PictureFixtures::pngClaiming(30000, 30000)
            << tooLarge.arg("%1", "30000x30000");
        QTest::newRow("font gone") << int(YModemJob::Fonts) << 0 << QByteArray()
                                   << "字库下载失败，9.font字体文件打开失败！";
        // A non-null but empty QByteArray writes a zero-byte font, while the null one above writes
        // none, so the two rows separate a missing font from an empty one.
        QTest::newRow("empty font") << int(YModemJob::Fonts) << 0 << QByteArray("")
                                    << "字库下载失败，9.font字体文件是空的！";
    }
    void unreadableFileStopsBeforeTheAnnounce()
    {
        QFETCH(int, job);
        QFETCH(int, mode);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QDir().mkpath(folder() + "/tempImages");
        QImage red(3, 2, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QString good = folder() + "/tempImages/0_red.png";
        QVERIFY(red.save(good));
        const QString gone = folder() + "/tempImages/1_gone.png";
        QFile::remove(gone);
        // isEmpty covers both null and empty content, so no empty picture file is ever written.
        if (!content.isEmpty())
            QVERIFY(writeFile(gone, content));
        QVERIFY(writeFile(folder() + "/tempFonts/0.font", randomBytes(300, 3)));
        const QString font9 = folder() + "/tempFonts/9.font";
        QFile::remove(font9);
        // isNull separates the missing font from the empty one.
        if (job == YModemJob::Fonts && !content.isNull())
            QVERIFY(writeFile(font9, content));
        SimulatedModule module;
        Recorder log;
        YModem worker;
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob batch;
        batch.job = YModemJob::Type(job);
        batch.pictureMode = mode;
        batch.imagePaths = QStringList {good, gone};
        batch.fontIds = QStringList {"0", "9"};
        batch.projectFolder = folder();
        worker.startJob(batch);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.at(0), qMakePair(1, message.arg(folder())));
        // Only the si command for the job type went out, so the module was never announced a
        // batch.
        QCOMPARE(module.commands(), QStringList {job == YModemJob::Pictures ? "si 2" : "si 3"});
        QVERIFY(module.files().isEmpty());

        // The module was never told to wait for a batch: the next download goes through.
        batch.imagePaths = QStringList {good};
        batch.fontIds = QStringList {"0"};
        worker.startJob(batch);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(module.files().size(), 1);
        QCOMPARE(log.messages.size(), 1);
        QFile::remove(gone);
        QFile::remove(font9);
        QFile::remove(folder() + "/allFile/temp.bin");
    }

    // Without asking the module: no time-out could end them.
    void emptyBatchesEndAtOnce()
    {
        // The module must never be asked anything: the commands list stays empty.
        SimulatedModule module;
        Recorder log;
        YModem worker;
        // A batch that waited on the module could not end, so ending at all shows that none was
        // asked for.
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::Pictures;
        job.projectFolder = folder();
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        job.job = YModemJob::Fonts;
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages.size(), 2);
        // Kind 3, not a failure, for pictures and then for fonts.
        QCOMPARE(log.messages.at(0), qMakePair(3, QString("没有需要下载的图片！")));
        QCOMPARE(log.messages.at(1), qMakePair(3, QString("没有需要下载的字库！")));
        QCOMPARE(module.commands(), QStringList());
    }

    void linkTest_data()
    {
        // The raw answer the module gives to GET_ADDR, the message kinds expected in order and the
        // values reported from it.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QList<QList<int>>>("values");
        // Accepted answers: the key followed by three fields, with or without a line end and with
        // at most one field in front of the key.
        QTest::newRow("answer") << QByteArray("GETADDR_1_5_0\r\n") << QList<int> {6}
                                << QList<QList<int>> {{1, 5, 0}};
        QTest::newRow("field in front")
            << QByteArray("A_GETADDR_0_7_1") << QList<int> {6} << QList<QList<int>> {{0, 7, 1}};
        // No answer gives a kind 3 message and then the kind 1 time-out.
        QTest::newRow("silence") << QByteArray() << QList<int> {3, 1} << QList<QList<int>>();
        QTest::newRow("letters") << QByteArray("GETADDR_a_b_c\r\n") << QList<int> {1}
                                 << QList<QList<int>>();
        // 99999999999 does not fit an int and -1 is negative, so the answer is unreadable.
        QTest::newRow("out of range")
            << QByteArray("GETADDR_99999999999_-1_7\r\n") << QList<int> {1} << QList<QList<int>>();
        QTest::newRow("six fields")
            << QByteArray("A_B_GETADDR_1_5_0\r\n") << QList<int> {1} << QList<QList<int>>();
        QTest::newRow("four after the key")
            << QByteArray("GETADDR_9_1_7_1") << QList<int> {1} << QList<QList<int>>();
        // The last field must be a single 0 or 1 here; 10 is refused.
        QTest::newRow("digit behind the flag")
            << QByteArray("GETADDR_1_5_10") << QList<int> {1} << QList<QList<int>>();
        QTest::newRow("field behind the flag")
            << QByteArray("GETADDR_1_5_0_9\r\n") << QList<int> {1} << QList<QList<int>>();
        // Cut short, then nothing: unreadable once the line is quiet, not a time-out.
        QTest::newRow("flag missing")
            << QByteArray("GETADDR_1_5") << QList<int> {1} << QList<QList<int>>();
        QTest::newRow("cut behind a separator")
            << QByteArray("GETADDR_1_5_") << QList<int> {1} << QList<QList<int>>();
        QTest::newRow("key only") << QByteArray("GETADDR_") << QList<int> {1}
                                  << QList<QList<int>>();
    }
    void linkTest()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<QList<int>>, values);
        // The same answer whole and byte by byte.
        for (const int pieces : {int(answer.size()), 1}) {
            SimulatedModuleOptions options;
            options.linkAnswer = answer;
            options.linkAnswerPieces = pieces;
            SimulatedModule module(options);
            Recorder log;
            YModem worker;
            // Only the silent module's answer times out, and soon.
            worker.setTimeouts(Forever, Forever, answer.isEmpty() ? 400 : Forever);
            log.follow(&worker);
            QVERIFY(openLink(worker, log, module.portPath()));
            YModemJob job;
            job.job = YModemJob::InstructionText;
            job.instructionText = "GET_ADDR\r\n";
            worker.startJob(job);
            QVERIFY(waitIdle(worker));
            QTRY_COMPARE(log.messages.size(), kinds.size());
            QList<int> seen;
            for (const auto &m : qAsConst(log.messages))
                seen.append(m.first);
            QCOMPARE(seen, kinds);
            // kind 6 gives the success text, a single other kind the unreadable answer text, and
            // two kinds the time-out text.
            QCOMPARE(log.messages.last().second,
                     QString(kinds.last() == 6       ? "指令集发送成功！"
                                 : kinds.size() == 1 ? "模块的应答无法读取，设置未更改！"
                                                     : "通信超时！"));
            QCOMPARE(log.rs485, values);
            // The instruction text goes out without its CR LF in the module's command list.
            QCOMPARE(module.commands(), QStringList {"GET_ADDR"});
        }
    }

    // Three fields without a line end complete the answer once the line is quiet, long before
    // any time-out.
    void linkAnswerWithoutLineEnd()
    {
        SimulatedModuleOptions options;
        // 300 is accepted in the middle field.
        options.linkAnswer = "GETADDR_1_300_1";
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        // With Forever in force the answer can only be completed by the line falling quiet.
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::InstructionText;
        job.instructionText = "GET_ADDR\r\n";
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.rs485, (QList<QList<int>> {{1, 300, 1}}));
        QTRY_COMPARE(log.messages, (QList<QPair<int, QString>> {{6, "指令集发送成功！"}}));
    }

    // A NUL byte in front of the answer neither stops its reading nor hides it in the log.
    void answerAfterNulIsLogged()
    {
        SimulatedModuleOptions options;
        // The explicit length keeps the leading NUL: the 16 bytes are the NUL, 13 characters of
        // answer and CR LF. A plain C-string constructor would stop at the NUL.
        options.linkAnswer = QByteArray("\0GETADDR_1_5_0\r\n", 16);
        SimulatedModule module(options);
        Recorder log;
        YModem worker;
        worker.setTimeouts(Forever, Forever, Forever);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath()));
        YModemJob job;
        job.job = YModemJob::InstructionText;
        job.instructionText = "GET_ADDR\r\n";
        worker.startJob(job);
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.rs485, (QList<QList<int>> {{1, 5, 0}}));
        // On failure the whole log is printed, to show how the answer was logged.
        QVERIFY2(log.logHas("GETADDR_1_5_0"), qPrintable(log.lines.join('\n')));
    }

    // A new request abandons the running job; the flag stays up for the new one.
    void requestDuringJob()
    {
        SimulatedModuleOptions held;
        // Both the module and the link run at 115200 baud, away from the default 345600 that
        // openLink uses elsewhere.
        held.baud = 115200;
        held.holdAtBlock = 2;
        SimulatedModule module(held);
        Recorder log;
        YModem worker;
        // Only the link test, which the module does not answer, times out.
        worker.setTimeouts(Forever, Forever, 500);
        log.follow(&worker);
        QVERIFY(openLink(worker, log, module.portPath(), 115200));
        worker.startJob(projectJob());
        QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
        YModemJob link;
        link.job = YModemJob::InstructionText;
        link.instructionText = "GET_ADDR\r\n";
        worker.startJob(link);
        // The flag stays up from the first request through the second, with no gap between them.
        QVERIFY(worker.isJobPending());
        QVERIFY(waitIdle(worker));
        QTRY_VERIFY(log.logHas("--发送：GET_ADDR"));
        // The abandoned job says nothing; the module, still in its batch, does not answer.
        QTRY_COMPARE(log.messages.size(), 2);
        // The module is still waiting inside the batch, so GET_ADDR gets no answer and the
        // instruction times out after 500 ms.
        QCOMPARE(log.messages.at(1), qMakePair(1, QString("通信超时！")));
        // The replaced project never reported the full container as sent.
        QVERIFY(!log.progress.contains(QList<int> {0, container.size(), container.size(), 0}));
    }

    // Requests from the GUI thread while the worker runs, under the sanitizers.
    void stress()
    {
        // The port is only opened inside the loop, so some early jobs find it closed.
        SimulatedModule module;
        Recorder log;
        YModem worker;
        worker.setTimeouts(300, 300, 300);
        log.follow(&worker);
        // Seed 3 gives the same order of requests on every run.
        QRandomGenerator random(3);
        YModemJob link;
        link.job = YModemJob::InstructionText;
        link.instructionText = "GET_ADDR\r\n";
        for (int i = 0; i < 300; ++i) {
            // Four cases: a project, a link test, an open, and a random open or close, each from
            // this thread while the worker may be busy.
            switch (random.bounded(4)) {
            case 0:
                worker.startJob(projectJob());
                break;
            case 1:
                worker.startJob(link);
                break;
            case 2:
                worker.slotOpenClosePort(true, module.portPath(), 345600);
                break;
            default:
                // bounded(2) gives 0 or 1, passed as the open or close flag.
                worker.slotOpenClosePort(random.bounded(2), module.portPath(), 345600);
                break;
            }
            (void)worker.isJobPending();
            // About one turn in three pauses 0 to 4 ms, so requests arrive both in bursts and
            // while jobs are running.
            if (random.bounded(3) == 0)
                QTest::qWait(random.bounded(5));
        }
        QVERIFY(waitIdle(worker));
        // Still a working link afterwards, with a module that was not left inside a batch.
        worker.setTimeouts(Forever, Forever, Forever);
        // A fresh module, so that the check does not depend on the state the old one was left in.
        SimulatedModule fresh;
        QVERIFY(openLink(worker, log, fresh.portPath()));
        // Earlier messages from the random phase are skipped; only what follows this link test
        // counts.
        const int before = log.messages.size();
        worker.startJob(link);
        QVERIFY(waitIdle(worker));
        QTRY_VERIFY(log.messages.size() > before);
        QCOMPARE(log.messages.last(), qMakePair(6, QString("指令集发送成功！")));
    }

    // The worker goes with its job under way: the module holds its answer and no time-out
    // comes, so the job could end by nothing else.
    void destroyedMidTransfer()
    {
        SimulatedModuleOptions held;
        held.baud = 115200;
        held.holdAtBlock = 1;
        SimulatedModule module(held);
        {
            // The recorder is declared before the worker and so outlives it at the end of this
            // scope, as its own comment requires.
            Recorder log;
            auto worker = std::make_unique<YModem>();
            // With Forever in force only the worker's destruction can end the job.
            worker->setTimeouts(Forever, Forever, Forever);
            log.follow(worker.get());
            QVERIFY(openLink(*worker, log, module.portPath(), 115200));
            worker->startJob(projectJob());
            QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
            // The scope ends while the job is still pending, so the worker is destroyed in the
            // middle of the transfer.
            QVERIFY(worker->isJobPending());
        }
        // The module got only its first data block, so nothing was sent once the worker was gone.
        QCOMPARE(module.dataBlocks(), 1);
    }

    void noPortNoWork()
    {
        Recorder log;
        YModem worker;
        log.follow(&worker);
        // Opening a port that does not exist reports the port closed.
        worker.slotOpenClosePort(true, "/dev/no-such-port", 345600);
        QTRY_COMPARE(log.portStates, QList<bool> {false});
        // The job then fails with the port-not-open message.
        worker.startJob(projectJob());
        QVERIFY(waitIdle(worker));
        QTRY_COMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.at(0).second, QString("通信未打开，请您确认通信是否打开！"));
    }

    // The request copies the design: later changes do not reach the running job.
    void jobCopiesTheDesign()
    {
        // The canvas owns the button as its parent and outlives the design, which is destroyed at
        // the end of the inner scope.
        QWidget canvas;
        QList<int> pageFileSizes {100, 200};
        YModemJob job;
        {
            DesignDocument design;
            design.addPage();
            design.addPage();
            // A button numbered 4 whose long-text length of 77 comes back as the page's
            // textLengths pair.
            auto *button = new QMyPushButton(4, WidgetType::Btn, "Btn", &canvas);
            button->setLongTextLen(77);
            design.addWidget(0, button);
            design.setModelType(1);
            design.setPictures({"/a/0_x.png"});
            design.setFontIds({"2"});
            design.setProjectPath("/some/folder/p.yBEX");
            // Copies the design together with pageFileSizes, job type 1 and the directory, file
            // name and instruction text.
            job = YModemJob::fromDesign(design, pageFileSizes, 1, "d/", "f", "t");
            // Changes made after the copy, and the design going out of scope, must not reach the
            // job.
            design.setPictures({});
            design.setFontIds({});
        }
        // Clearing the list that was passed in must leave the job's pageFileSizes as they were.
        pageFileSizes.clear();
        QCOMPARE(job.job, 1);
        QCOMPARE(job.directory, QString("d/"));
        QCOMPARE(job.fileName, QString("f"));
        QCOMPARE(job.instructionText, QString("t"));
        QCOMPARE(job.pictureMode, 1);
        QCOMPARE(job.pages.size(), 2);
        QCOMPARE(job.pages.at(0).widgetCount, 1);
        QCOMPARE(job.pages.at(0).textLengths, (QVector<QPair<int, int>> {{4, 77}}));
        QCOMPARE(job.pageFileSizes, (QList<int> {100, 200}));
        QCOMPARE(job.imagePaths, QStringList {"/a/0_x.png"});
        QCOMPARE(job.fontIds, QStringList {"2"});
        // projectFolder is the folder part of the project path, without the file name.
        QCOMPARE(job.projectFolder, QString("/some/folder"));
    }
};

// QTEST_MAIN provides the application object and the main function; the moc include is needed
// because both Q_OBJECT classes are defined in this file.
QTEST_MAIN(TestYModem)
#include "tst_ymodem.moc"
