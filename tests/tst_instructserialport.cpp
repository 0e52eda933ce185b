/*
 * Tests the byte encoding of pictures and font files, and the serial worker's jobs as seen through
 * its signals. WriteLog connects to the worker's write, message and progress signals and keeps
 * what each one reports. When told to answer, it calls nextStep on every write, the way the module
 * does. The job tests use that log to read the order of writes, the message kinds and texts, and
 * when a job stops being active, whether it ended by an answer, a time-out, a reset or a new job.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "instructpayload.h"
#include "instructserialport.h"

// Stands in for the dialog: records what the worker asks to write and, when told to,
// answers every write the way the module's "OK" would.
class WriteLog : public QObject
{
    Q_OBJECT
public:
    // Made before the worker it follows, so that it outlives it: the worker's reports come
    // queued from its thread, and one on its way to a receiver being destroyed is lost.
    void follow(InstructSerialPort *followed, bool answers)
    {
        worker = followed;
        answer = answers;
        // QOverload picks one of the two s_writePort overloads. The string form is stored through
        // toLocal8Bit and flagged in asStrings, which lets pictureJob check that FS_HEAD goes out
        // as text.
        connect(worker, QOverload<QByteArray>::of(&InstructSerialPort::s_writePort), this,
                [this](const QByteArray &data) { record(data, false); });
        connect(worker, QOverload<QString>::of(&InstructSerialPort::s_writePort), this,
                [this](const QString &text) { record(text.toLocal8Bit(), true); });
        connect(worker, &InstructSerialPort::s_sendMes, this,
                [this](int kind, const QString &text) { messages << qMakePair(kind, text); });
        connect(worker, &InstructSerialPort::s_sendProgressBar, this,
                [this](int kind, int total, int done) {
                    progress << QList<int> {kind, total, done};
                });
    }
    // writes and asStrings grow together, so one index names one write in both lists. When
    // answering, nextStep is called straight from this slot, so the worker moves on exactly once
    // per write.
    void record(const QByteArray &data, bool asString)
    {
        writes << data;
        asStrings << asString;
        if (answer)
            worker->nextStep();
    }

    // On an empty list, value() returns the default pair (0, empty string). QTRY_COMPARE can then
    // poll before any message has arrived.
    QPair<int, QString> lastMessage() const { return messages.value(messages.size() - 1); }

    InstructSerialPort *worker = nullptr;
    bool answer = false;
    QList<QByteArray> writes;
    QList<bool> asStrings;
    QList<QPair<int, QString>> messages;
    QList<QList<int>> progress;
};

class TestInstructSerialPort : public QObject
{
    Q_OBJECT
private slots:
    // The expected bytes are RGB565, high byte first. For (15, 7, 15): 15>>3 = 1 shifted left 11
    // gives 0x0800, 7>>2 = 1 shifted left 5 gives 0x0020, and 15>>3 = 1 gives 0x0001, so the
    // result is 0x0821.
    void rgb565_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("red") << qRgb(255, 0, 0) << QByteArray("\xF8\x00", 2);
        QTest::newRow("green") << qRgb(0, 255, 0) << QByteArray("\x07\xE0", 2);
        QTest::newRow("blue") << qRgb(0, 0, 255) << QByteArray("\x00\x1F", 2);
        QTest::newRow("white") << qRgb(255, 255, 255) << QByteArray("\xFF\xFF", 2);
        QTest::newRow("low bits dropped") << qRgb(15, 7, 15) << QByteArray("\x08\x21", 2);
        QTest::newRow("alpha ignored") << qRgba(255, 0, 0, 0) << QByteArray("\xF8\x00", 2);
    }
    void rgb565()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QByteArray, expected);
        // The pixel is always set on an ARGB32 image, then converted, so the same bytes must come
        // from 32-bit input and from 24-bit input.
        for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB888}) {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.setPixel(0, 0, pixel);
            QCOMPARE(InstructPayload::picturePixels(image.convertToFormat(format)), expected);
        }
    }

    // Pixels go top row first, each row left to right, two bytes each: red f800, green 07e0, blue
    // 001f, black 0000.
    void pixelOrderIsRowByRow()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 255, 0));
        image.setPixel(0, 1, qRgb(0, 0, 255));
        image.setPixel(1, 1, qRgb(0, 0, 0));
        QCOMPARE(InstructPayload::picturePixels(image).toHex(), QByteArray("f80007e0001f0000"));
    }

    // By the expected bytes, the header is a 4-byte pixel-byte total, a 2-byte picture count, then
    // 2-byte width and height per picture. Three 10x10 pictures give 3 * 10 * 10 * 2 = 600 (0x258)
    // and a size of 6 + 4 * 3 = 18. For 800x480, 800 * 480 * 2 = 768000 = 0xBB800.
    void pictureHeader()
    {
        const QList<QSize> sizes {QSize(10, 10), QSize(10, 10), QSize(10, 10)};
        QCOMPARE(InstructPayload::pictureHeaderSize(3), 18);
        QCOMPARE(InstructPayload::pictureHeader(sizes).toHex(' ').toUpper(),
                 QByteArray("00 00 02 58 00 03 00 0A 00 0A 00 0A 00 0A 00 0A 00 0A"));
        QCOMPARE(InstructPayload::pictureHeader({QSize(800, 480)}).toHex(),
                 QByteArray("000bb8000001032001e0"));
    }

    void fontBlobs()
    {
        // With no files, each blob is its fixed size, filled with 0xFF.
        QCOMPARE(InstructPayload::fontBlob({}, false), QByteArray(1909488, char(0xFF)));
        QCOMPARE(InstructPayload::fontBlob({}, true), QByteArray(2744640, char(0xFF)));

        QTemporaryDir dir;
        // Only the files named through this lambda exist. sub/E_16.bin and missing/C_48.bin are
        // never written, so the duplicate name and the absent file leave the blobs unchanged.
        auto file = [&](const QString &name, int size, char fill) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(size, fill));
            return f.fileName();
        };
        // The first path of a name counts; a shorter small font is not padded, a longer
        // one is sent whole; a shorter large font is padded to its size.
        const QStringList paths {file("E_16.bin", 10, 'a'), dir.filePath("sub/E_16.bin"),
                                 file("C_16.bin", 261700, 'b'), file("E_48.bin", 3, 'c'),
                                 dir.filePath("missing/C_48.bin")};
        const QByteArray small = InstructPayload::fontBlob(paths, false);
        // The expected size starts from the empty blob's size. C_16 runs 4 bytes past its place,
        // and E_16's 10 bytes stand where 1520 would, at the end of the blob.
        QCOMPARE(small.size(), 1909488 + 4 - 1520 + 10);
        QCOMPARE(small.left(261700), QByteArray(261700, 'b'));
        QCOMPARE(small.right(10), QByteArray(10, 'a'));
        const QByteArray large = InstructPayload::fontBlob(paths, true);
        QCOMPARE(large.size(), 2744640);
        // E_48's 3 bytes come first in the large blob, followed by 0xFF padding.
        QCOMPARE(large.left(4), QByteArray("ccc\xFF"));
    }

    void textJobs_data()
    {
        // Jobs 3, 4 and 5 each send their text once and end on one answer. They confirm with
        // message kinds 4, 5 and 6.
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("backlight") << 3 << 4 << "背光度设置成功！";
        QTest::newRow("baud") << 4 << 5 << "波特率设置成功！";
        QTest::newRow("text") << 5 << 6 << "指令集发送成功！";
    }
    void textJobs()
    {
        QFETCH(int, job);
        QFETCH(int, kind);
        QFETCH(QString, confirmation);
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, false);
        QVERIFY(!worker.isActive());
        // isActive turns true at once, before the write arrives. The write comes queued, so the
        // test waits for it with QTRY.
        worker.startJob(job, "BL(20);\r\n");
        QVERIFY(worker.isActive());
        QTRY_COMPARE(log.writes.size(), 1);
        QCOMPARE(log.writes.at(0), QByteArray("BL(20);\r\n"));
        // The first message, kind 3, echoes the text that was sent.
        QCOMPARE(log.messages.value(0), qMakePair(3, QString("BL(20);\r\n")));
        QVERIFY(worker.isActive());
        worker.nextStep();
        QTRY_COMPARE(log.lastMessage(), qMakePair(kind, confirmation));
        QVERIFY(!worker.isActive());
        QCOMPARE(log.messages.size(), 2);
        QCOMPARE(log.writes.size(), 1);
    }

    // No answer ever comes, so only the 60 ms time-out ends the job. The same text is then
    // reported twice, as kind 3 and then as kind 1, after the echo at index 0.
    void timeOut()
    {
        WriteLog log;
        InstructSerialPort worker;
        QCOMPARE(worker.jobTimeout(3), 5000);
        QCOMPARE(worker.jobTimeout(1), 1200000);
        worker.setJobTimeout(3, 60);
        log.follow(&worker, false);
        QElapsedTimer clock;
        clock.start();
        worker.startJob(3, "BL(1);\r\n");
        QTRY_VERIFY(!worker.isActive());
        QVERIFY(clock.elapsed() >= 60);
        QTRY_COMPARE(log.messages.size(), 3);
        QCOMPARE(log.messages.at(1), qMakePair(3, QString("通信超时，下载失败！")));
        QCOMPARE(log.messages.at(2), qMakePair(1, QString("通信超时，下载失败！")));
    }

    void watchJobOnlyTimesOut()
    {
        WriteLog log;
        InstructSerialPort worker;
        // The long time-out keeps job 0 running while its answers are checked.
        worker.setJobTimeout(0, 600000);
        log.follow(&worker, false);
        worker.startJob(0, QString());
        // Answers never end it.
        for (int i = 0; i < 6; ++i)
            worker.nextStep();
        QTest::qWait(250);
        QVERIFY(worker.isActive());
        QVERIFY(log.messages.isEmpty());
        // Each answer restarts the step's clock: a time-out shorter than the job has run
        // still counts from the last answer.
        QElapsedTimer sinceAnswer;
        sinceAnswer.start();
        // The clock starts before this answer, and the shorter time-out is set only after it. The
        // elapsed time at least 200 ms shows the count runs from the last answer, not from when
        // the job started.
        worker.nextStep();
        worker.setJobTimeout(0, 200);
        QTRY_COMPARE(log.messages.size(), 2);
        QVERIFY(sinceAnswer.elapsed() >= 200);
        QVERIFY(!worker.isActive());
        QCOMPARE(log.writes.size(), 0);
    }

    void resetEndsAtOnce()
    {
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, false);
        worker.startJob(4, "BPS(9600);\r\n");
        QTRY_COMPARE(log.writes.size(), 1);
        // reset ends the job within the call. The nextStep and the 50 ms wait after it show that
        // no confirmation follows.
        worker.reset();
        QVERIFY(!worker.isActive());
        worker.nextStep();
        QTest::qWait(50);
        QCOMPARE(log.messages.size(), 1); // no confirmation after the reset
    }

    void newJobReplacesRunningOne()
    {
        WriteLog log;
        InstructSerialPort worker;
        // Only job 3 gets a 100 ms time-out. Once job 5 replaces it, waiting 150 ms must not end
        // the active job.
        worker.setJobTimeout(3, 100);
        log.follow(&worker, false);
        worker.startJob(3, "BL(1);\r\n");
        QTRY_COMPARE(log.writes.size(), 1);
        worker.startJob(5, "X\r\n");
        QTRY_COMPARE(log.writes.size(), 2);
        QCOMPARE(log.writes.at(1), QByteArray("X\r\n"));
        QTest::qWait(150); // the first job's time-out would have passed
        QVERIFY(worker.isActive());
        worker.nextStep();
        QTRY_COMPARE(log.lastMessage(), qMakePair(6, QString("指令集发送成功！")));
        QVERIFY(!worker.isActive());
    }

    void pictureJob()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            QImage image(10, 10, QImage::Format_RGB32);
            image.fill(qRgb(255, 0, 0));
            paths << dir.filePath(QString("%1_red.png").arg(i));
            QVERIFY(image.save(paths.last()));
        }
        WriteLog log;
        InstructSerialPort worker;
        // Every write is answered, so the picture job runs its steps to the end without waiting on
        // the test.
        log.follow(&worker, true);
        worker.startJob(1, QString(), paths);
        QTRY_COMPARE(log.lastMessage(), qMakePair(3, QString("图片下载成功！")));
        QVERIFY(!worker.isActive());
        QCOMPARE(log.writes.size(), 6);
        QCOMPARE(log.writes.at(0), QByteArray("FCHECK();\r\n"));
        QCOMPARE(log.writes.at(1), QByteArray("FS_HEAD(18);\r\n"));
        QCOMPARE(log.asStrings.at(1), true);
        QCOMPARE(log.writes.at(2).left(10).toHex(' ').toUpper(),
                 QByteArray("00 00 02 58 00 03 00 0A 00 0A"));
        QCOMPARE(log.writes.at(2).size(), 18);
        // The pixel bytes of all three pictures, 3 * 200 = 600, go out together in one write.
        QCOMPARE(log.writes.at(3), QByteArray("SR_DLOAD(2,600);\r\n"));
        QCOMPARE(log.writes.at(4).size(), 600);
        QCOMPARE(log.writes.at(4).left(4), QByteArray("\xF8\x00\xF8\x00", 4));
        QCOMPARE(log.writes.at(5), QByteArray("RESET();\r\n"));
        // The progress total counts header and pixels twice, 2 * (18 + 600) = 1236. It is reported
        // only at 0 and at the end.
        const int total = 2 * (18 + 600);
        QCOMPARE(log.progress, (QList<QList<int>> {{1, total, 0}, {1, total, total}}));
    }

    void pictureJobWithoutPictures()
    {
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, true);
        worker.startJob(1, QString(), {});
        QTRY_COMPARE(log.lastMessage(), qMakePair(3, QString("图片下载成功！")));
        QVERIFY(!worker.isActive());
        // With no pictures, the header is 6 zero bytes (total 0, count 0), and SR_DLOAD announces
        // 0 bytes.
        QCOMPARE(log.writes.value(1), QByteArray("FS_HEAD(6);\r\n"));
        QCOMPARE(log.writes.value(2).toHex(), QByteArray("000000000000"));
        QCOMPARE(log.writes.value(3), QByteArray("SR_DLOAD(2,0);\r\n"));
        QCOMPARE(log.writes.value(4), QByteArray("RESET();\r\n"));
    }

    void unreadablePicture()
    {
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, true);
        worker.startJob(1, QString(), {"/nonexistent/0_a.png"});
        QTRY_COMPARE(log.lastMessage(),
                     qMakePair(1, QString("图片下载失败，/nonexistent/0_a.png图片打开失败！")));
        QVERIFY(!worker.isActive());
        // Only FCHECK is written before the failed open ends the job with kind 1.
        QCOMPARE(log.writes.size(), 1);
    }

    void fontJob()
    {
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, true);
        // With no font files, both blobs are all 0xFF: each one is announced by its command and
        // then sent whole.
        worker.startJob(2, QString(), {}, {});
        QTRY_COMPARE(log.lastMessage(), qMakePair(0, QString("字库下载成功！")));
        QVERIFY(!worker.isActive());
        QCOMPARE(log.writes.size(), 4);
        QCOMPARE(log.writes.at(0), QByteArray("ZIKU(1909488);\r\n"));
        QCOMPARE(log.writes.at(1).size(), 1909488);
        QCOMPARE(log.writes.at(2), QByteArray("ZIKU48(2744640);\r\n"));
        QCOMPARE(log.writes.at(3).size(), 2744640);
        QCOMPARE(log.messages.at(1), qMakePair(3, QString("小字库下载中，请稍后......")));
    }

    void fontBlobTooLarge()
    {
        QTemporaryDir dir;
        QFile big(dir.filePath("C_32.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // The file is 200000 bytes over the size the test builds the limit from. The job fails
        // before anything is written.
        big.write(QByteArray(1046800 + 200000, 'x'));
        big.close();
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, true);
        worker.startJob(2, QString(), {}, {big.fileName()});
        QTRY_COMPARE(log.lastMessage(), qMakePair(1, QString("小字库不能超过2M！")));
        QVERIFY(!worker.isActive());
        QCOMPARE(log.writes.size(), 0);
    }

    // Requests from the GUI thread race the loop; run under the sanitizers this shows
    // whether the shared state is safe.
    void requestsDuringJobs()
    {
        WriteLog log;
        InstructSerialPort worker;
        log.follow(&worker, false);
        // Iterations cycle through starting jobs 3, 4 and 5, two nextStep calls, and a reset.
        // Every 16th iteration lets queued reports reach the log.
        for (int i = 0; i < 300; ++i) {
            switch (i % 4) {
            case 0:
                worker.startJob(3 + i % 3, QString("I%1\r\n").arg(i));
                break;
            case 1:
            case 2:
                worker.nextStep();
                break;
            default:
                worker.reset();
                QVERIFY(!worker.isActive());
            }
            if (i % 16 == 0)
                QCoreApplication::processEvents();
        }
        worker.startJob(5, "last\r\n");
        // writes may still be empty while the last job's write is queued, so last() is only read
        // when there is one.
        QTRY_COMPARE(log.writes.isEmpty() ? QByteArray() : log.writes.last(),
                     QByteArray("last\r\n"));
        worker.nextStep();
        QTRY_VERIFY(!worker.isActive());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestInstructSerialPort)
#include "tst_instructserialport.moc"
