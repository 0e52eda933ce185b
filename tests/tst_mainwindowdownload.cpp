/*
 * Drives the main window's download features end to end against a simulated serial module, as a
 * user would. Each test gets a fresh window from the fixture in init, opens the link through the
 * port dialog, and starts jobs through the download controller or the window's buttons. It then
 * checks the module's files and commands, the message boxes on screen, the progress bars and the
 * placement of dialogs. cleanup resets the fixture, unsets the extra-port variable and hides every
 * box, so nothing carries over to the next test. One data-driven test runs the separate
 * command-line driver on a prepared project instead of the window.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "allcfg.h"
#include "bootdlg.h"
#include "bootparam.h"
#include "containerreader.h"
#include "designglobals.h"
#include "dialogtestutil.h"
#include "downloadcontroller.h"
#include "downloadtestutil.h"
#include "fontconverter.h"
#include "instrtabledlg.h"
#include "languagedlg.h"
#include "librarycontroller.h"
#include "mainwindow.h"
#include "picturefixtures.h"
#include "projectcontroller.h"
#include "ptypair.h"
#include "qmyframe.h"
#include "qmymessagebox.h"
#include "qmyprogressbarmes.h"
#include "setscreensizedlg.h"
#include "showinfodlg.h"
#include "simulatedmodule.h"
#include "terminalcontroller.h"
#include "windowfixture.h"
#include "ymodem.h"
#include "ymodemframe.h"
#include "ymodemjob.h"
#include "ymodemportdlg.h"

namespace {

// The link test's outcome with the simulated module's values, which differ from a new
// design's boot settings.
const QString LinkAsked = QStringLiteral("指令集发送成功！\n模块的设置：485使能：是，485地址：5，"
                                         "CRC16使能：否。\n是否用它们替换项目的开机设置？");

// Returns the first top-level widget that qobject_cast accepts as T, in the order QApplication
// lists them, or nullptr. Several callers dereference the result directly, so they need that
// dialog to have been created already.
template<class T> T *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w))
            return t;
    }
    return nullptr;
}

// The texts of the message boxes on screen.
QStringList shownMessages()
{
    // Only visible boxes count: hideMessages leaves boxes alive as top-level widgets, so hidden
    // ones must be filtered out here. Each box must have a QLabel named labMessage. Comparing the
    // result with a one-element list therefore asserts that exactly one box is visible.
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMyMessageBox *>(w);
        if (box && box->isVisible())
            texts.append(box->findChild<QLabel *>("labMessage")->text());
    }
    return texts;
}

// Hides rather than deletes, so the same box objects can be shown again later. Tests call this
// after each expected message, so the next shownMessages check sees only boxes raised after it.
void hideMessages()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMyMessageBox *>(w))
            w->hide();
    }
}

// Writes a solid-colour picture in the format given by the path's suffix and returns the path, so
// callers can pass it straight into an import list. A single colour keeps the file small.
QString savedImage(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path);
    return path;
}

// A picture that does not compress, for transfers of many blocks.
QString noisyImage(const QString &path, int size)
{
    // Each channel follows its own modulus of x and y, so neighbouring pixels differ and the saved
    // file stays large. For example, size 120 gives 14400 distinct-looking pixels, and size 200
    // gives 40000.
    QImage noise(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            noise.setPixel(x, y, qRgb(x * y % 251, x % 253, y % 241));
    noise.save(path);
    return path;
}

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry SimulatedModuleOptions through the
// data-driven tests below.
Q_DECLARE_METATYPE(SimulatedModuleOptions)

class TestMainWindowDownload : public QObject
{
    Q_OBJECT

    WindowFixture fixture;
    // Belongs to the fixture. It is set in init and nulled in cleanup, and also nulled by any test
    // that resets the fixture itself, so no dangling pointer is kept.
    MainWindow *window = nullptr;
    // A new temporary folder for each test, replaced in init. Replacing it deletes the previous
    // one together with every project, picture and container the last test wrote.
    QScopedPointer<QTemporaryDir> dir;

    // Searches the window's descendants by object name. It returns nullptr when there is no match,
    // and the tests dereference the result without checking.
    template<class T> T *child(const char *name) { return window->findChild<T *>(name); }

    // The project file goes into the temporary folder as demo.yBEX. Its generated files then land
    // under the demo folder beside it, which is where later tests read demo/allFile/all.cfg. Any
    // box raised while the project is created is hidden, so later message checks start from an
    // empty screen.
    void makeProject()
    {
        fixture.makeProject(dir->filePath(QStringLiteral("demo.yBEX")));
        hideMessages();
    }
    // A reference into the window's open design. It stays valid only while this window lives.
    DesignDocument &design() const { return window->document(); }

    // Opens the download link through the port dialog, as the user would.
    bool openLink(const QString &port)
    {
        // The port path goes into YBEX_EXTRA_PORTS before the dialog opens, so the combo box can
        // offer it for setCurrentText to choose.
        qputenv("YBEX_EXTRA_PORTS", port.toLocal8Bit());
        child<QToolButton>("btnSetCOM")->click();
        YModemPortDlg *dlg = topLevel<YModemPortDlg>();
        // Returns false when the button did not bring up a visible port dialog. Callers wrap the
        // result in QVERIFY.
        if (!dlg || !dlg->isVisible())
            return false;
        dlg->findChild<QComboBox *>("portCombox")->setCurrentText(port);
        dlg->findChild<QPushButton *>("btnOpenClose")->click();
        // Succeeds only once the dialog's state label shows the connected text, and gives up after
        // 5 s.
        return QTest::qWaitFor(
            [&] { return dlg->findChild<QLabel *>("labConnectState")->text() == "串口已连接！"; },
            5000);
    }

    // A picture download that certainly runs while the test acts: its module, made with
    // holdAtBlock 1, answers the first data block only once released.
    void startHeldPictureDownload(SimulatedModule &module)
    {
        // A 120 by 120 noisy picture makes the transfer long enough to be held at a block. A
        // failing QVERIFY in this helper only returns from the helper; the calling test has
        // already failed but carries on.
        window->library()->importImages({noisyImage(dir->filePath("big.png"), 120)});
        QVERIFY(openLink(module.portPath()));
        window->download()->downloadImages();
        // Allows up to 60 s for the module to reach its held block, since a slow machine may take
        // that long to prepare the pictures.
        QVERIFY(QTest::qWaitFor([&] { return module.isHolding(); }, 60000));
    }

    // Returns the first QMyProgressBarMes found among the window's descendants. The tests below
    // treat it as the download's progress window.
    QMyProgressBarMes *progressWindow() { return window->findChild<QMyProgressBarMes *>(); }

    QLabel *portState()
    {
        // Assumes the port dialog has already been created by an earlier openLink.
        return topLevel<YModemPortDlg>()->findChild<QLabel *>("labConnectState");
    }

    // Selects a language by the radio button's object name and confirms with OK, as a user would.
    void chooseLanguage(const char *radio)
    {
        // The dialog is fetched from the window and used without being shown first.
        LanguageDlg *dlg = window->getLanguageDlg();
        dlg->findChild<QRadioButton *>(radio)->click();
        dlg->findChild<QAbstractButton *>("btnOK")->click();
    }

    QStringList importTwoImages()
    {
        // Two pictures of different sizes, 30 by 20 and 5 by 5. They are imported in this order,
        // and the same order is returned to the caller.
        const QString a = savedImage(dir->filePath("a.png"), 30, 20);
        const QString b = savedImage(dir->filePath("b.png"), 5, 5);
        window->library()->importImages({a, b});
        return {a, b};
    }

private slots:
    void initTestCase()
    {
        // Creates the config folder relative to the working directory before any window starts.
        QDir().mkpath("config");
        // Installs the translator once for all tests. The language-switch test relies on this to
        // see English texts.
        QApplication::installTranslator(&LanguageDlg::appTranslator());
    }

    void init()
    {
        // Replaces the temporary folder first, so that the new window never sees files from the
        // previous test.
        dir.reset(new QTemporaryDir);
        window = fixture.start();
    }

    void cleanup()
    {
        // The window is gone after this reset, so the pointer is cleared with it. The port
        // variable is removed so a later openLink cannot list a stale path.
        fixture.reset();
        window = nullptr;
        qunsetenv("YBEX_EXTRA_PORTS");
        hideMessages();
    }

    // The simulated module's default answer GETADDR_1_5_0 carries the RS-485 flag, the address and
    // the CRC16 flag. Because these differ from the new design's boot settings, the test ends in
    // the replace question held in LinkAsked.
    void linkTestThroughTheWindow()
    {
        SimulatedModule module;
        QVERIFY(openLink(module.portPath()));
        YModemPortDlg *dlg = topLevel<YModemPortDlg>();
        // The default baud rate is 345600, which this check pins down.
        QCOMPARE(dlg->findChild<QComboBox *>("baudCombox")->currentText(), QString("345600"));
        dlg->findChild<QPushButton *>("btnInstrTest")->click();
        QTRY_VERIFY(shownMessages().contains(LinkAsked));
        // Every step is a line of the receive box, without its line ends.
        const QString log = child<QTextBrowser>("textBrowserRecv")->toPlainText();
        // The sent command and the module's reply appear in the receive box with the send and
        // receive prefixes.
        QVERIFY(log.contains("--发送：GET_ADDR\n"));
        QVERIFY(log.contains("--接收：GETADDR_1_5_0"));
        QVERIFY(!log.contains('\r'));
    }

    // Two pictures give "si 2" followed by "dpic", so the count sent matches the number of
    // pictures. The first file arrives as 0.png, named by its index rather than by a.png.
    void picturesThroughTheWindow()
    {
        makeProject();
        importTwoImages();
        // A freshly imported library counts as changed until a download completes.
        QVERIFY(window->download()->areImagesChanged());
        SimulatedModule module;
        QVERIFY(openLink(module.portPath()));
        window->download()->downloadImages();
        QTRY_COMPARE(module.files().size(), 2);
        // The changed flag clears only once both files have arrived.
        QTRY_VERIFY(!window->download()->areImagesChanged());
        QCOMPARE(module.commands(), (QStringList {"si 2", "dpic"}));
        QCOMPARE(module.files().at(0).name, QString("0.png"));
        // After success the bottom progress bar is hidden again, and no box is left on screen.
        QVERIFY(child<QProgressBar>("progressBarDown")->isHidden());
        QVERIFY(shownMessages().isEmpty());
    }

    // While one download runs, every other request is refused and the running one goes on.
    void busyLinkRefusesMore()
    {
        // Each request below goes through a different path: the controller call, the download
        // button, an incoming GET_ADDR line, and the library's add, delete and font buttons. Every
        // one of them must be refused while the held transfer runs.
        makeProject();
        importTwoImages();
        SimulatedModuleOptions slow;
        // 300 ms per block, together with holding at block 1, keeps the transfer running for as
        // long as the test acts.
        slow.processingUs = 300000;
        slow.holdAtBlock = 1;
        SimulatedModule module(slow);
        QVERIFY(openLink(module.portPath()));
        window->download()->downloadImages();
        QTRY_VERIFY_WITH_TIMEOUT(module.isHolding(), 60000);
        window->download()->downloadFonts();
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        hideMessages();
        child<QToolButton>("btnInstrDownLoad")->click();
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        hideMessages();
        window->download()->slotRecvYModemPortInstr("GET_ADDR\r\n");
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        hideMessages();
        // The library the worker reads stays as it is.
        child<QPushButton>("btnImageFontAdd")->click();
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        hideMessages();
        child<QPushButton>("btnImageFontSub")->click();
        // Deleting has its own refusal wording, unlike the other requests.
        QCOMPARE(shownMessages(), QStringList {"下载中，不可删除！"});
        hideMessages();
        child<QPushButton>("btnCreateFont")->click();
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        // The font button is refused before any font job starts.
        QVERIFY(!window->library()->isFontBeingMade());
        hideMessages();
        // The library still holds both pictures after the refused add and delete.
        QCOMPARE(design().pictures().size(), 2);
        // After release the original job completes undisturbed, with both files and the same two
        // commands.
        module.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window->download()->areImagesChanged(), 10000);
        QCOMPARE(module.files().size(), 2);
        QCOMPARE(module.commands(), (QStringList {"si 2", "dpic"}));
    }

    // Feeds progress reports straight into the controller, with no module at all. Kind 1 is the
    // one this test treats as the pictures job.
    void failedPicturesDoNotCount()
    {
        makeProject();
        importTwoImages();
        QVERIFY(window->download()->areImagesChanged());
        // A total of 0 stands for a failed transfer. The changed flag stays set and the bar stays
        // hidden.
        window->download()->slotProgressBarMes(1, 0, 0, 0); // a time-out or a port lost
        QVERIFY(window->download()->areImagesChanged());
        QVERIFY(child<QProgressBar>("progressBarDown")->isHidden());
        // Total 100 and done 40 show the bar at 40. Total 100 and done 100 then clear the changed
        // flag and hide the bar again.
        window->download()->slotProgressBarMes(1, 100, 40);
        QVERIFY(!child<QProgressBar>("progressBarDown")->isHidden());
        QCOMPARE(child<QProgressBar>("progressBarDown")->value(), 40);
        window->download()->slotProgressBarMes(1, 100, 100);
        QVERIFY(!window->download()->areImagesChanged());
        QVERIFY(child<QProgressBar>("progressBarDown")->isHidden());
    }

    // A module that falls silent after the last block has not taken the pictures: the
    // window never shows the job complete and the library still counts as changed.
    void picturesFailingAfterTheLastBlockDoNotCount()
    {
        // The test counts how many YModem blocks the picture needs, then silences the module from
        // the last block onward.
        makeProject();
        const QString picture = noisyImage(dir->filePath("big.png"), 60);
        window->library()->importImages({picture});
        QVERIFY(window->download()->areImagesChanged());
        // The payload size depends on the design's model type. In mode 1 it is 3 × 60 × 60 + 4 =
        // 10804 bytes; otherwise it is the saved file's size.
        const int mode = design().modelType();
        qint64 size = mode == 1 ? 3 * 60 * 60 + 4 : QFileInfo(picture).size();
        int blocks = 0;
        // Each pass subtracts the size of the block that dataBlockBytes chooses for the remainder,
        // so blocks ends up as the number of data blocks the transfer needs.
        for (; size > 0; size -= YModemFrame::dataBlockBytes(size))
            ++blocks;
        SimulatedModuleOptions options;
        // The module falls silent at the last block, so it acknowledges blocks - 1 blocks, as
        // checked below.
        options.silentFromBlock = blocks;
        SimulatedModule module(options);
        QVERIFY(openLink(module.portPath()));
        QList<QList<int>> progress;
        // The worker's reports come queued from its thread: those still waiting go with the
        // receiver, before the list they fill, and the window, with the worker, goes before
        // both at the end.
        QObject receiver;
        connect(window->download()->getYModem(), &YModem::s_sendProgValue, &receiver,
                [&](int kind, int total, int done) {
                    progress.append({kind, total, done});
                });
        window->download()->downloadImages();
        // The time-out comes soon, but only once the module has fallen silent: no earlier
        // step of a slow machine reaches it.
        QTRY_VERIFY(module.isSilent());
        // Timeouts of 300 ms are set only after the silence has been reached, so no earlier slow
        // step can time out by mistake.
        window->download()->getYModem()->setTimeouts(300, 300, 300);
        QTRY_VERIFY(shownMessages().contains("通信超时，图片下载失败，请您确认通信是否正常！"));
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        // Every block but the last one was taken.
        QCOMPARE(module.dataBlocks(), blocks - 1);
        QVERIFY(window->download()->areImagesChanged());
        // More than two reports came in, yet none of them showed completion: each one either has
        // total 0 or has done below total.
        QVERIFY(progress.size() > 2);
        for (const QList<int> &p : qAsConst(progress))
            QVERIFY(p.at(1) == 0 || p.at(2) < p.at(1));
        QMyProgressBarMes *progressBox = progressWindow();
        // The progress window shows the failure text, and its button does not offer the finished
        // text.
        QCOMPARE(progressBox->findChild<QProgressBar *>("progressBar")->text(), QString("失败"));
        QVERIFY(progressBox->findChild<QPushButton *>()->text() != "完成");
        // The fixture is reset here, while receiver and progress still live, so the window and its
        // worker are destroyed before them.
        fixture.reset();
        window = nullptr;
    }

    // Generated and downloaded: the module gets the very all.cfg the generator wrote.
    void projectThroughTheWindow()
    {
        // The generator reads its templates from the test data folder, so the generated container
        // is predictable.
        makeProject();
        window->download()->getAllCfg()->setTemplateFolder(
            QStringLiteral(YBEX_TEST_DATA "/templates"));
        SimulatedModule module;
        QVERIFY(openLink(module.portPath()));
        window->download()->downloadProject();
        // The file counts as soon as its name arrives. The data comparison after it is therefore
        // retried until the whole file is in.
        QTRY_COMPARE(module.files().size(), 1);
        // The module lists the file when its name arrives; its data follows.
        const QByteArray generated = readFile(dir->filePath("demo/allFile/all.cfg"));
        QVERIFY(!generated.isEmpty());
        QTRY_VERIFY(module.files().at(0).data == generated);
        // One file gives "si 1" followed by the project command "dcfg".
        QCOMPARE(module.commands(), (QStringList {"si 1", "dcfg"}));
        QProgressBar *bar = child<QProgressBar>("progressBarDown");
        // The bottom bar reaches 100 of 100 and is then hidden.
        QTRY_COMPARE(bar->maximum(), 100);
        QTRY_COMPARE(bar->value(), 100);
        QVERIFY(bar->isHidden());
        // The download's progress window is the one on screen (the text link has its own).
        QStringList titles;
        // Collects the titles of all visible progress windows. Exactly one must be on screen, the
        // one with the project title.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMyProgressBarMes *>(w) && w->isVisible())
                titles.append(w->windowTitle());
        }
        QCOMPARE(titles, QStringList {"项目解压"});
        QVERIFY(shownMessages().isEmpty());
    }

    // A new user's road: a new project, one button, "下载", 是. No template folder is set: the
    // generator takes the files the build ships beside the program. The button's font is
    // made first, as the refusal of a font never made asks; then the module holds the very
    // all.cfg generated.
    void newProjectReachesTheModule()
    {
        // The button added on page 0 refers to font 0. No such font exists yet, so the first
        // download fails in generation with error 127 and names that widget.
        makeProject();
        fixture.addWidget(WidgetType::Btn, 1);
        window->show();
        SimulatedModule module;
        QVERIFY(openLink(module.portPath()));
        // Each download goes through the button and then the confirmation question, answered yes,
        // as a new user would.
        const auto download = [this] {
            child<QToolButton>("btnInstrDownLoad")->click();
            QCOMPARE(shownMessages(), QStringList {"是否下载当前项目到显示屏上？"});
            answerYes(window->getQuestionBox());
        };
        download();
        QCOMPARE(shownMessages(),
                 QStringList {"127:生成all.cfg失败！\n"
                              "Page-0 Btn-1：字体0不存在，请先生成该字体或选择已有的字体"});
        hideMessages();

        // Font 0 with the button's text, from a TrueType file, by the real converter.
        window->library()->converter()->setTimeouts(3600 * 1000, 3600 * 1000);
        // Uses a TrueType file from the system font folder, so this test depends on that file
        // being installed.
        window->library()->addTtfFiles(
            {QStringLiteral("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf")});
        // Font 0 at size 16, holding the button's text, is the font the generation error asked
        // for.
        child<QLineEdit>("editFontName")->setText("0");
        child<QLineEdit>("editFontSize")->setText("16");
        child<QTextEdit>("textEditFont")->setPlainText("按键");
        child<QPushButton>("btnCreateFont")->click();
        // Waits up to two minutes for the design to list exactly font 0.
        QTRY_VERIFY_WITH_TIMEOUT(design().fontIds() == QStringList {"0"}, 120000);
        QTRY_COMPARE(shownMessages(), QStringList {"生成字体成功"});
        hideMessages();

        download();
        // If the file never arrives, the messages on screen are printed to help diagnose the
        // failure.
        QTRY_VERIFY2(module.files().size() == 1, qPrintable(shownMessages().join('|')));
        const QString allCfg = dir->filePath("demo/allFile/all.cfg");
        const QByteArray generated = readFile(allCfg);
        QTRY_VERIFY(module.files().at(0).data == generated);
        QCOMPARE(module.files().at(0).name, QString("all.cfg"));
        QTRY_COMPARE(child<QProgressBar>("progressBarDown")->value(), 100);
        QVERIFY(shownMessages().isEmpty());

        // Each template section of the container must hold exactly one copy of the file shipped
        // under the program's file folder. The first member of each pair is the section, the
        // second is the file name.
        bool ok = false;
        const QList<Section> sections = readContainer(allCfg, &ok);
        QVERIFY(ok);
        const QString shipped = QCoreApplication::applicationDirPath() + "/file/";
        for (const auto &t : templateSections()) {
            const QByteArray bytes = readFile(shipped + t.second);
            // An empty shipped file fails the test with that file's name.
            QVERIFY2(!bytes.isEmpty(), qPrintable(t.second));
            QCOMPARE(sectionBytes(sections, t.first), QList<QByteArray> {bytes});
        }
    }

    void limitsReachTheInfoDialog()
    {
        makeProject();
        importTwoImages();
        SimulatedModuleOptions tight;
        // MAX_PICS=1 allows one picture, but two are imported, so the job stops at the limits
        // check.
        tight.limitsReply = "MAX_PICS=1\r\nLEFT_FLASH=4096\r\nBPS=345600\r\nOK\r\n";
        SimulatedModule module(tight);
        QVERIFY(openLink(module.portPath()));
        window->download()->downloadImages();
        QTRY_VERIFY(shownMessages().contains("图片张数超上限"));
        // The info dialog shows the module's reported limits: 1 picture and 4096 bytes of flash.
        ShowInfoDlg *info = topLevel<ShowInfoDlg>();
        QTRY_VERIFY(info->isVisible());
        QCOMPARE(info->findChild<QLineEdit *>("editPics")->text(), QString("1"));
        QCOMPARE(info->findChild<QLineEdit *>("editFlash")->text(), QString("4096"));
        // Only "si 2" was sent. No "dpic" follows, so the transfer never began.
        QCOMPARE(module.commands(), QStringList {"si 2"});
        info->hide();
    }

    void unpluggedMidTransfer()
    {
        makeProject();
        // A 200 by 200 noisy picture, while the module unplugs after 2 blocks.
        window->library()->importImages({noisyImage(dir->filePath("big.png"), 200)});
        SimulatedModuleOptions options;
        options.unplugAfterBlocks = 2;
        // Held by unique_ptr, so the unplugged module can be created apart from the second one.
        auto module = std::make_unique<SimulatedModule>(options);
        const QString path = module->portPath();
        QVERIFY(openLink(path));
        window->download()->downloadImages();
        // The message names the vanished port's path.
        QTRY_VERIFY(shownMessages().contains(QString("串口%1已拔出，图片下载失败！").arg(path)));
        YModemPortDlg *dlg = topLevel<YModemPortDlg>();
        // The port dialog shows the disconnected state, and the pictures still count as changed.
        QTRY_COMPARE(dlg->findChild<QLabel *>("labConnectState")->text(), QString("串口已断开！"));
        QVERIFY(window->download()->areImagesChanged());
        hideMessages();

        // The program works on with the next adapter.
        SimulatedModule next;
        // A second module on its own port takes the whole download, so the program recovers
        // without a restart.
        QVERIFY(openLink(next.portPath()));
        window->download()->downloadImages();
        QTRY_COMPARE(next.files().size(), 1);
        QTRY_VERIFY(!window->download()->areImagesChanged());
    }

    // The outcome of a failed job is shown above everything else, and nothing is left
    // running: no bar at 0 %, no endlessly moving progress window.
    void failedJobShowsItsOutcome_data()
    {
        // Four rows: a module that never answers the limits query, a page limit of 0, a limits
        // reply missing most of its fields, and an unplug during pictures. The unplug row's %1 is
        // filled with the port path at run time.
        QTest::addColumn<SimulatedModuleOptions>("options");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("message");
        SimulatedModuleOptions silent;
        silent.silentLimits = true;
        QTest::newRow("time-out") << silent << int(YModemJob::Project)
                                  << "通信超时，项目下载失败，请您确认通信是否正常！";
        SimulatedModuleOptions tight;
        tight.limitsReply = "MAX_PAGE=0\r\nMAX_WIDGETS=200\r\nDEFAULT_MAX_STR_SIZE=512\r\n"
                            "LEFT_MEM=1048576\r\nLEFT_FLASH=65536\r\nOK\r\n";
        QTest::newRow("limits") << tight << int(YModemJob::Project) << "页面超上限";
        SimulatedModuleOptions unreadable;
        unreadable.limitsReply = "MAX_PAGE=0\r\nOK\r\n";
        QTest::newRow("limits unreadable")
            << unreadable << int(YModemJob::Project) << "模块的上限无法读取";
        SimulatedModuleOptions unplug;
        unplug.unplugAfterBlocks = 2;
        QTest::newRow("unplug") << unplug << int(YModemJob::Pictures)
                                << "串口%1已拔出，图片下载失败！";
    }
    // The job column holds a YModemJob value stored as int and compared back to the enumerator.
    void failedJobShowsItsOutcome()
    {
        QFETCH(SimulatedModuleOptions, options);
        QFETCH(int, job);
        QFETCH(QString, message);
        makeProject();
        window->download()->getAllCfg()->setTemplateFolder(
            QStringLiteral(YBEX_TEST_DATA "/templates"));
        window->library()->importImages({noisyImage(dir->filePath("big.png"), 200)});
        window->show();
        // Only the silent module needs its time-out to come soon.
        if (options.silentLimits)
            window->download()->getYModem()->setTimeouts(300, 300, 300);
        auto module = std::make_unique<SimulatedModule>(options);
        const QString path = module->portPath();
        QVERIFY(openLink(path));
        if (job == YModemJob::Project)
            window->download()->downloadProject();
        else
            window->download()->downloadImages();
        // Messages may carry more text than expected, so filter matches expected as a substring.
        const QString expected = message.contains("%1") ? message.arg(path) : message;
        QTRY_VERIFY(!shownMessages().filter(expected).isEmpty());
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        // The worker's outcome reaches the window after it is idle.
        QProgressBar *bottom = child<QProgressBar>("progressBarDown");
        // The bottom bar stays visible after failure and shows the failure text rather than being
        // hidden.
        QTRY_COMPARE(bottom->text(), QString("失败"));
        QVERIFY(!bottom->isHidden());
        QMyProgressBarMes *progress = progressWindow();
        QProgressBar *bar = progress->findChild<QProgressBar *>("progressBar");
        // A QProgressBar whose maximum equals its minimum shows an endless busy animation. A range
        // must therefore be set.
        QVERIFY(bar->maximum() > bar->minimum());
        if (progress->isVisible()) {
            QCOMPARE(bar->text(), QString("失败"));
            QCOMPARE(progress->findChild<QPushButton *>("btnClose")->text(), QString("关闭"));
        }
        // The message is the window the user deals with; the progress window stays above
        // the main window only, below every message box.
        QWidget *shown = QApplication::activeWindow();
        // The active window must be a message box holding the expected text, not the progress
        // window.
        QVERIFY(qobject_cast<QMyMessageBox *>(shown));
        QVERIFY(shown->findChild<QLabel *>("labMessage")->text().contains(expected));
        // The progress window is parented to the main window without the stays-on-top flag, while
        // the message box has it. This keeps every box above the progress window.
        QCOMPARE(progress->parentWidget(), window);
        QVERIFY(!progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        hideMessages();
        // Hides the info dialog as well, so that dialog must exist by this point.
        topLevel<ShowInfoDlg>()->hide();
        // The next transfer shows its own progress again.
        window->download()->slotProgressBarMes(1, 100, 40);
        QCOMPARE(bottom->text(), QString("40%"));
        QCOMPARE(bar->text(), QString("40%"));
    }

    // A dialog on screen during a download is not covered by the progress window, whether
    // the user opens it during the download or it was open before: its status line and its
    // buttons stay readable. The port dialog also comes to the front when opened again.
    void dialogsStayClearOfTheProgressWindow_data()
    {
        // Five buttons and their dialog classes, each tried opened during the download and opened
        // before it, giving ten rows. The dialog column is matched by class name through inherits.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("openBefore");
        const QList<QStringList> dialogs = {{"btnSetCOM", "YModemPortDlg"},
                                            {"btnSetSys", "BootDlg"},
                                            {"btnInstrTable", "InstrTableDlg"},
                                            {"btnLanguage", "LanguageDlg"},
                                            {"btnVersion", "Version"}};
        for (const QStringList &d : dialogs) {
            QTest::addRow("%s opened during", qPrintable(d.at(1))) << d.at(0) << d.at(1) << false;
            QTest::addRow("%s open before", qPrintable(d.at(1))) << d.at(0) << d.at(1) << true;
        }
    }
    void dialogsStayClearOfTheProgressWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(bool, openBefore);
        makeProject();
        QVERIFY(fixture.show());
        // Returns the first visible top-level widget of the named class, or nullptr.
        const auto findDialog = [&]() -> QWidget * {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->inherits(qPrintable(dialog)) && w->isVisible())
                    return w;
            }
            return nullptr;
        };
        const auto open = [&] {
            child<QToolButton>(qPrintable(button))->click();
            QVERIFY(findDialog());
        };
        SimulatedModuleOptions slow;
        // 100 ms per block keeps the transfer running while the geometry is checked.
        slow.processingUs = 100000;
        SimulatedModule module(slow);
        window->library()->importImages({noisyImage(dir->filePath("big.png"), 120)});
        QVERIFY(openLink(module.portPath()));
        // The port dialog is hidden after linking, so only the requested dialog is on screen.
        topLevel<YModemPortDlg>()->hide();
        if (openBefore)
            open();
        window->download()->downloadImages();
        QTRY_VERIFY(progressWindow()->isVisible());
        // Waits for at least one data block, so the dialog is opened while data really moves.
        QVERIFY(QTest::qWaitFor([&] { return module.dataBlocks() >= 1; }, 5000));
        if (!openBefore)
            open();
        QWidget *shown = findDialog();
        QVERIFY(shown);
        const QRect progress = progressWindow()->frameGeometry();
        const QRect frame = shown->frameGeometry();
        // Beside it, or above it: a dialog too large to leave room on this small screen stays
        // on top of all, which the progress window does not.
        const bool beside = !progress.intersects(frame);
        // A dialog that overlaps the progress window is accepted only if it stays on top and the
        // progress window does not.
        const bool above = shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && !progressWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QString rects;
        // The two rectangles go into the failure text to help diagnose a failed placement.
        QDebug(&rects) << "progress" << progress << "dialog" << frame;
        QVERIFY2(beside || above, qPrintable(rects));
        if (dialog == "YModemPortDlg") {
            // For the port dialog, the state label and the open/close button must also be visible
            // and clear of the progress window.
            for (const char *name : {"labConnectState", "btnOpenClose"}) {
                QWidget *part = shown->findChild<QWidget *>(name);
                QVERIFY(part->isVisible());
                QVERIFY(!progress.intersects(QRect(part->mapToGlobal(QPoint()), part->size())));
            }
            // Opened again while on screen behind another window, it comes to the front.
            progressWindow()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), progressWindow());
            open();
            QTRY_COMPARE(QApplication::activeWindow(), shown);
        }
        // Cancels and waits for idle before cleanup destroys the window.
        window->download()->getYModem()->cancelJob();
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        shown->hide();
    }

    // Questions asked while a transfer runs are shown above its progress window.
    void questionsDuringDownloadAreOnTop()
    {
        makeProject();
        window->show();
        SimulatedModuleOptions slow;
        slow.processingUs = 100000;
        slow.holdAtBlock = 1;
        SimulatedModule module(slow);
        startHeldPictureDownload(module);
        QTRY_VERIFY(progressWindow()->isVisible());
        // Each question comes to the front, also when its box is already on screen.
        for (const char *button : {"btnPageSub", "btnDownLoad"}) {
            progressWindow()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), progressWindow());
            child<QPushButton>(button)->click();
            QTRY_VERIFY(qobject_cast<QMyMessageBox *>(QApplication::activeWindow()));
        }
        // After both clicks exactly one box is visible, holding the busy refusal.
        QCOMPARE(shownMessages(), QStringList {"下载中请稍后重试！"});
        // Progress that follows does not take the front again.
        module.release();
        // Three blocks done after release show that later progress does not steal the front from
        // the box.
        QTRY_VERIFY(module.dataBlocks() >= 3);
        QVERIFY(qobject_cast<QMyMessageBox *>(QApplication::activeWindow()));
        window->download()->getYModem()->cancelJob();
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
    }

    void windowKeepsItsSize()
    {
        window->show();
        // The short waits let the layout settle before the size is read.
        QTest::qWait(20);
        const QSize size = window->size();
        // Showing the bar at 10 and hiding it again at 100 must not resize the window.
        window->download()->slotProgressBarMes(1, 100, 10);
        QTest::qWait(20);
        QVERIFY(child<QProgressBar>("progressBarDown")->isVisible());
        QCOMPARE(window->size(), size);
        window->download()->slotProgressBarMes(1, 100, 100);
        QTest::qWait(20);
        QVERIFY(child<QProgressBar>("progressBarDown")->isHidden());
        QCOMPARE(window->size(), size);
    }

    // Closing during a download names it and lets the user wait for it or cancel it; the
    // usual question comes once the link is idle.
    void quitDuringDownload_data()
    {
        // "wait" lets the pictures finish and then asks about saving. "cancel" stops them and
        // still asks about saving. "stay" lets them finish and never asks, because the user stays.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("asksToSave");
        QTest::newRow("wait") << "是" << true << true;
        QTest::newRow("cancel") << "否" << false << true;
        QTest::newRow("stay") << "取消" << true << false;
    }
    void quitDuringDownload()
    {
        QFETCH(QString, answer);
        QFETCH(bool, complete);
        QFETCH(bool, asksToSave);
        makeProject();
        window->show();
        SimulatedModuleOptions slow;
        slow.processingUs = 10000;
        slow.holdAtBlock = 1;
        SimulatedModule module(slow);
        startHeldPictureDownload(module);
        // The close is refused while the held job runs: the window stays visible and the download
        // question appears.
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(shownMessages(),
                 QStringList {"图片下载正在进行中，是否等待其完成后再退出？\n"
                              "“否”：立即取消图片下载并退出；“取消”：不退出。"});
        QMyMessageBox *box = window->getQuestionBox();
        QVERIFY(buttonWithText(box, answer));
        buttonWithText(box, answer)->click();
        // The answer is given while the module still holds, so the choice acts on a running job.
        module.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window->download()->getYModem()->isJobPending(), 20000);
        // The worker's outcome and the question that follows reach the window after it is
        // idle.
        QTRY_COMPARE(module.cancelledBatches(), complete ? 0 : 1);
        QProgressBar *bottom = child<QProgressBar>("progressBarDown");
        QTRY_COMPARE(bottom->isHidden(), complete);
        if (!complete)
            QTRY_COMPARE(bottom->text(), QString("已取消"));
        // The module lists the file in every row, but only a completed run delivered the picture's
        // full bytes.
        QCOMPARE(module.files().size(), 1);
        QCOMPARE(module.files().at(0).data == readFile(design().pictures().value(0)), complete);
        QVERIFY(window->isVisible());
        QTRY_COMPARE(shownMessages(),
                     asksToSave ? QStringList {"退出软件前是否保存当前项目？"} : QStringList());
        if (!asksToSave)
            return;
        // Answering no to the save question closes the window without saving.
        answerNo(box);
        QVERIFY(window->isHidden());
    }

    // The quit question may be answered after a download began: it is asked about first.
    void quitAnswerDuringDownload()
    {
        makeProject();
        window->show();
        SimulatedModuleOptions mute;
        // An empty link answer makes the module stay silent, so the link test remains pending.
        mute.linkAnswer = QByteArray();
        SimulatedModule module(mute);
        QVERIFY(openLink(module.portPath()));
        window->close();
        QCOMPARE(shownMessages(), QStringList {"退出软件前是否保存当前项目？"});
        // Feeds a GET_ADDR line into the controller, which starts a link test while the save
        // question is still open.
        window->download()->slotRecvYModemPortInstr("GET_ADDR\r\n");
        QVERIFY(window->download()->getYModem()->isJobPending());
        // Answering the save question now first asks about the running link test, and the window
        // stays open.
        answerYes(window->getQuestionBox());
        QVERIFY(window->isVisible());
        QCOMPARE(shownMessages(),
                 QStringList {"通信测试正在进行中，是否等待其完成后再退出？\n"
                              "“否”：立即取消通信测试并退出；“取消”：不退出。"});
        // Answering "否" cancels the test. Once the link is idle the save question comes back, and
        // the window remains visible.
        answerNo(window->getQuestionBox());
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        QTRY_VERIFY(shownMessages().contains("退出软件前是否保存当前项目？"));
        QVERIFY(window->isVisible());
    }

    // The files of the open project are still on their way: no other project is opened.
    void projectChangeWaitsForTheDownload()
    {
        makeProject();
        const QString path = design().projectPath();
        // Copies the project into a second folder as another project to try opening.
        QDir().mkpath(dir->filePath("other"));
        QVERIFY(QFile::copy(path, dir->filePath("other/other.yBEX")));
        SimulatedModuleOptions slow;
        slow.processingUs = 10000;
        slow.holdAtBlock = 1;
        SimulatedModule module(slow);
        startHeldPictureDownload(module);
        const QString refusal = "图片下载正在进行中，请您等待其结束后再新建或导入项目！";
        // Three routes — the load button, importProjectFile and createProject — all meet the same
        // refusal while the transfer runs.
        child<QToolButton>("btnLoadPro")->click();
        QCOMPARE(shownMessages(), QStringList {refusal});
        hideMessages();
        window->project()->importProjectFile(dir->filePath("other/other.yBEX"));
        QCOMPARE(shownMessages(), QStringList {refusal});
        hideMessages();
        QVERIFY(!window->project()->createProject(dir->filePath("new.yBEX")));
        QCOMPARE(shownMessages(), QStringList {refusal});
        hideMessages();
        QCOMPARE(design().projectPath(), path);
        // The refused createProject leaves no new project folder behind.
        QVERIFY(!QFileInfo::exists(dir->filePath("new")));
        module.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window->download()->getYModem()->isJobPending(), 20000);
        // After release the held picture arrives intact, and the import then succeeds.
        QVERIFY(module.files().at(0).data == readFile(design().pictures().value(0)));
        window->project()->importProjectFile(dir->filePath("other/other.yBEX"));
        QCOMPARE(design().projectPath(), dir->filePath("other/other.yBEX"));
    }

    // The port a job uses is not closed or changed under it; while open, the list shows it.
    void portStaysDuringJob()
    {
        makeProject();
        SimulatedModuleOptions slow;
        slow.processingUs = 10000;
        slow.holdAtBlock = 1;
        SimulatedModule module(slow);
        PtyPair other;
        startHeldPictureDownload(module);
        YModemPortDlg *dlg = topLevel<YModemPortDlg>();
        auto *ports = dlg->findChild<QComboBox *>("portCombox");
        // While the job runs, the port list shows the job's port, and both the port and baud lists
        // are disabled.
        QCOMPARE(ports->currentText(), module.portPath());
        QVERIFY(!ports->isEnabled());
        QVERIFY(!dlg->findChild<QComboBox *>("baudCombox")->isEnabled());
        // Clicking close is refused with a message, and the port stays connected.
        dlg->findChild<QPushButton *>("btnOpenClose")->click();
        QCOMPARE(shownMessages(), QStringList {"图片下载正在进行中，不可更改串口！"});
        hideMessages();
        QCOMPARE(portState()->text(), QString("串口已连接！"));
        module.release();
        QTRY_VERIFY_WITH_TIMEOUT(!window->download()->getYModem()->isJobPending(), 20000);
        QVERIFY(module.files().at(0).data == readFile(design().pictures().value(0)));
        QVERIFY(shownMessages().isEmpty());
        // Idle, the port can be closed again and another chosen.
        dlg->findChild<QPushButton *>("btnOpenClose")->click();
        QTRY_COMPARE(portState()->text(), QString("串口已断开！"));
        QVERIFY(ports->isEnabled());
    }

    // The link test shows that it waits for the module, until the answer or the time-out.
    void linkTestShowsItWaits_data()
    {
        // The "answer" row replies with the default values. The "silence" row replies with nothing
        // and ends in the time-out message.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("answer") << QByteArray("GETADDR_1_5_0\r\n") << LinkAsked;
        QTest::newRow("silence") << QByteArray() << "通信超时！";
    }
    void linkTestShowsItWaits()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        SimulatedModuleOptions options;
        options.linkAnswer = answer;
        SimulatedModule module(options);
        QVERIFY(openLink(module.portPath()));
        auto *test = topLevel<YModemPortDlg>()->findChild<QPushButton *>("btnInstrTest");
        test->click();
        // While waiting, the test button shows its waiting text and is disabled. Afterwards it
        // returns to its normal text and is enabled again.
        QTRY_COMPARE(test->text(), QString("测试中…"));
        QVERIFY(!test->isEnabled());
        // The silent module's time-out comes soon, once the wait has been seen.
        if (answer.isEmpty())
            window->download()->getYModem()->setTimeouts(300, 300, 300);
        QTRY_VERIFY(shownMessages().contains(message));
        QTRY_COMPARE(test->text(), QString("通信测试"));
        QVERIFY(test->isEnabled());
    }

    // After a language switch the port dialog and the terminal show the port's state, and
    // their button does what it says.
    void languageSwitchKeepsThePortState()
    {
        SimulatedModule module;
        QVERIFY(openLink(module.portPath()));
        PtyPair line;
        // Both paths go into the variable, separated by a colon, so the terminal can list the
        // second pty's end.
        qputenv("YBEX_EXTRA_PORTS", (module.portPath() + ":" + line.slavePath()).toLocal8Bit());
        child<QToolButton>("btnInstrTable")->click();
        InstrTableDlg *terminal = window->terminal()->getInstrTableDlg();
        terminal->findChild<QComboBox *>("portCombox")->setCurrentText(line.slavePath());
        terminal->findChild<QPushButton *>("btnOpenClose")->click();
        // The terminal holds its own connection on the other line, independent of the download
        // link.
        QVERIFY(terminal->isConnected());

        // After switching to English, both dialogs show the connected text in green, a close label
        // on their button, and a disabled port list.
        chooseLanguage("rbEnglish");
        YModemPortDlg *dlg = topLevel<YModemPortDlg>();
        for (QDialog *shown : {static_cast<QDialog *>(dlg), static_cast<QDialog *>(terminal)}) {
            auto *state = shown->findChild<QLabel *>("labConnectState");
            QCOMPARE(state->text(), QString("Serial port connected!"));
            QCOMPARE(state->styleSheet(), QString("color:green;"));
            auto *button = shown->findChild<QPushButton *>("btnOpenClose");
            QCOMPARE(button->text(), QString("Close serial port"));
            QVERIFY(!shown->findChild<QComboBox *>("portCombox")->isEnabled());
            // Each button then really disconnects, and its label changes to the open wording.
            button->click();
            QTRY_COMPARE(state->text(), QString("Serial port disconnected!"));
            QCOMPARE(button->text(), QString("Open serial port"));
        }
        QVERIFY(!terminal->isConnected());
        terminal->hide();
        // Back in Chinese, the port dialog still reports the disconnected state.
        chooseLanguage("rbChinese");
        QCOMPARE(portState()->text(), QString("串口已断开！"));
    }

    // The module's RS-485 settings reach the design only when the user agrees.
    void linkTestValuesTakenWhenAgreed()
    {
        makeProject();
        window->download()->getAllCfg()->setTemplateFolder(
            QStringLiteral(YBEX_TEST_DATA "/templates"));
        SimulatedModuleOptions options;
        // Fields are the RS-485 flag 1, address 300 and CRC16 flag 1. There is no line end, yet
        // all three are taken.
        options.linkAnswer = "GETADDR_1_300_1";
        SimulatedModule module(options);
        QVERIFY(openLink(module.portPath()));
        BootParam *boot = window->download()->getBootDlg()->getBootParam();
        QMyMessageBox *question = window->download()->getBootDlg()->getQuestionBox();
        const QString asked =
            "指令集发送成功！\n模块的设置：485使能：是，485地址：300，CRC16使能：是。"
            "\n是否用它们替换项目的开机设置？";
        auto *test = topLevel<YModemPortDlg>()->findChild<QPushButton *>("btnInstrTest");

        test->click();
        QTRY_VERIFY(shownMessages().contains(asked));
        // "否" leaves the boot settings at their defaults: no RS-485, address 0, no CRC16.
        question->findChild<QPushButton *>("btnCancel")->click(); // 否
        QVERIFY(!boot->get485Flag());
        QCOMPARE(boot->get485Addr(), 0);
        QVERIFY(!boot->getCRC16Flag());
        window->download()->downloadProject();
        // all.cfg is read right after downloadProject without waiting, so the generation checks
        // rely on it being written before that call returns.
        QVERIFY(!readFile(dir->filePath("demo/allFile/all.cfg")).contains("user.set_addr("));
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        hideMessages();

        test->click();
        QTRY_VERIFY(shownMessages().contains(asked));
        // "是" copies all three values into the boot settings, and the next generated container
        // contains user.set_addr(300).
        question->findChild<QPushButton *>("btnOk")->click(); // 是
        QVERIFY(boot->get485Flag());
        QCOMPARE(boot->get485Addr(), 300);
        QVERIFY(boot->getCRC16Flag());
        window->download()->downloadProject();
        QVERIFY(readFile(dir->filePath("demo/allFile/all.cfg")).contains("user.set_addr(300)"));
        QTRY_VERIFY(!window->download()->getYModem()->isJobPending());
        hideMessages();

        // The same values again are only shown.
        test->click();
        QTRY_VERIFY(shownMessages().contains(
            "指令集发送成功！\n模块的设置：485使能：是，485地址：300，CRC16使能：是。\n"
            "与项目的开机设置相同。"));
        QVERIFY(!question->findChild<QPushButton *>("btnOk")->isVisible());
    }

    // An answer that cannot be read changes nothing and says so; one cut short says so once
    // the line is quiet, long before the answer's time-out.
    void unreadableLinkAnswerChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // One row has fields out of range; the other lacks its last field and its line end.
        QTest::newRow("out of range") << QByteArray("GETADDR_99999999999_-1_7\r\n");
        QTest::newRow("cut short") << QByteArray("GETADDR_1_5");
    }
    void unreadableLinkAnswerChangesNothing()
    {
        QFETCH(QByteArray, answer);
        makeProject();
        SimulatedModuleOptions options;
        options.linkAnswer = answer;
        SimulatedModule module(options);
        // No time-out ends the test before the answer is read.
        window->download()->getYModem()->setTimeouts(600000, 600000, 600000);
        QVERIFY(openLink(module.portPath()));
        topLevel<YModemPortDlg>()->findChild<QPushButton *>("btnInstrTest")->click();
        QTRY_VERIFY_WITH_TIMEOUT(shownMessages().contains("模块的应答无法读取，设置未更改！"),
                                 5000);
        QVERIFY(!shownMessages().contains("通信超时！"));
        // The boot settings stay at their defaults after the unreadable answer.
        BootParam *boot = window->download()->getBootDlg()->getBootParam();
        QVERIFY(!boot->get485Flag());
        QCOMPARE(boot->get485Addr(), 0);
    }

    void driverDownloads_data()
    {
        // job "0" is a project download and "5" a link test. The limits column empty means the
        // module's default reply. templates is a folder name under the temporary folder. exitCode
        // and an output substring are what the driver must produce.
        QTest::addColumn<QString>("job");
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<QString>("templates");
        QTest::addColumn<int>("unplugAfterBlocks");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        const QString templates = QStringLiteral("made");
        QTest::newRow("project") << "0" << QByteArray() << templates << -1 << 0
                                 << "progress 0 100/100 unpacking";
        QTest::newRow("link test") << "5" << QByteArray() << templates << -1 << 0
                                   << "link 1 5 0\nmessage 6 指令集发送成功！";
        QTest::newRow("limits") << "0"
                                << QByteArray("MAX_PAGE=0\r\nMAX_WIDGETS=200\r\n"
                                              "DEFAULT_MAX_STR_SIZE=512\r\nLEFT_MEM=1048576\r\n"
                                              "LEFT_FLASH=65536\r\nOK\r\n")
                                << templates << -1 << 1 << "message 1 页面超上限";
        QTest::newRow("limits unreadable")
            << "0" << QByteArray("MAX_PAGE=0\r\nOK\r\n") << templates << -1 << 1
            << "message 1 模块的上限无法读取（缺少MAX_WIDGETS、DEFAULT_MAX_STR_SIZE、LEFT_MEM、"
               "LEFT_FLASH），项目下载失败！";
        // The port's status comes first; the job's message must still be printed.
        QTest::newRow("port vanishes") << "0" << QByteArray() << templates << 2 << 1
                                       << "message 1 串口%1已拔出，项目下载失败！";
        // With no port the driver fails before printing any message, so an empty output substring
        // matches.
        QTest::newRow("no port") << "0" << QByteArray() << templates << -1 << 1 << "";
        // The container an earlier run left is never sent for a run that failed.
        QTest::newRow("generation fails") << "0" << QByteArray() << "none" << -1 << 1 << "";
    }
    void driverDownloads()
    {
        QFETCH(QString, job);
        QFETCH(QByteArray, limits);
        QFETCH(QString, templates);
        QFETCH(int, unplugAfterBlocks);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const QString folder = dir->filePath("golden");
        QVERIFY(QDir().mkpath(folder + "/allFile"));
        const QString project = folder + "/golden.yBEX";
        // The golden project is copied from test data and then rewritten in place.
        QVERIFY(QFile::copy(QStringLiteral(YBEX_TEST_DATA "/golden_small.yBEX"), project));
        // The download generates all.cfg: its label draws with a font the project has.
        QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
        QFile xml(project);
        QVERIFY(xml.open(QIODevice::ReadWrite));
        const QByteArray design =
            xml.readAll().replace("<fontID>195</fontID>", "<fontID>2</fontID>");
        QVERIFY(xml.resize(0));
        xml.write(design);
        xml.close();
        QVERIFY(QDir().mkpath(folder + "/tempFonts"));
        for (const char *name : {"/tempFonts/2.font", "/tempFonts/2.ini"}) {
            QFile font(folder + name);
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write("f");
        }
        // And its picture 196 is in the library.
        QVERIFY(QDir().mkpath(folder + "/tempImages"));
        QVERIFY(PictureFixtures::writeLibrary(folder + "/tempImages", 197));
        // A stale 3000-byte container of 'k' bytes stands for an earlier run's output. It must
        // never reach the module, and a failed generation must delete it.
        QFile container(folder + "/allFile/all.cfg");
        QVERIFY(container.open(QIODevice::WriteOnly));
        container.write(QByteArray(3000, 'k'));
        container.close();

        SimulatedModuleOptions options;
        if (!limits.isEmpty())
            options.limitsReply = limits;
        options.unplugAfterBlocks = unplugAfterBlocks;
        SimulatedModule module(options);
        // Templates that make all.cfg span several blocks.
        templates = dir->filePath(templates);
        if (templates.endsWith("/made")) {
            QVERIFY(QDir().mkpath(templates));
            // The 3000-byte init.bin makes the container span several blocks.
            QVERIFY(writeFile(templates + "/init.bin", QByteArray(3000, 'i')));
            QVERIFY(writeFile(templates + "/xvar.bin", "xvar"));
            QVERIFY(writeFile(templates + "/keyboard.py", "import user\r\n"));
        }
        const bool noPort = QString(QTest::currentDataTag()) == "no port";
        // The no-port row uses a device path that does not exist and expects the driver's open
        // error on stderr.
        const QString port = noPort ? QString("/dev/no-such-port") : module.portPath();
        if (output.contains("%1"))
            output = output.arg(port);
        QProcess driver;
        // The arguments are the project, port, job, baud rate 1000000 and templates folder. The
        // driver lives beside the test under driver.
        driver.start(QCoreApplication::applicationDirPath() + "/driver/ybexdriver",
                     {"download", project, port, job, "1000000", templates});
        QVERIFY(driver.waitForFinished(60000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        const QString err = QString::fromUtf8(driver.readAllStandardError());
        // A wrong exit code or missing output fails the test and prints the driver's streams.
        QVERIFY2(driver.exitCode() == exitCode, qPrintable(out + err));
        QVERIFY2(out.contains(output), qPrintable(out));
        if (noPort)
            QVERIFY(err.contains("cannot open /dev/no-such-port at 1000000 baud"));
        if (job == "0" && exitCode == 0) {
            // The project as it is now, generated for the download.
            QCOMPARE(module.files().size(), 1);
            QFile generated(folder + "/allFile/all.cfg");
            QVERIFY(generated.open(QIODevice::ReadOnly));
            QVERIFY(module.files().at(0).data == generated.readAll());
            QVERIFY(module.files().at(0).data != QByteArray(3000, 'k'));
        }
        if (QString(QTest::currentDataTag()) == "generation fails") {
            // The error names the missing templates folder. The module received nothing, and the
            // old container is gone.
            QVERIFY2(err.contains("模板文件夹" + dir->filePath("none") + "不存在"),
                     qPrintable(err));
            QVERIFY(module.files().isEmpty());
            QVERIFY(!QFile::exists(folder + "/allFile/all.cfg"));
        }
    }

    // Lines without line ends from either link: the box keeps its newest characters, a
    // bounded number of them, and never freezes on millions.
    void receiveBoxIsBoundedByCharacters_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download link") << true;
        QTest::newRow("text link") << false;
    }
    void receiveBoxIsBoundedByCharacters()
    {
        QFETCH(bool, download);
        QTextBrowser *box = child<QTextBrowser>("textBrowserRecv");
        box->clear();
        QString last;
        // 300 lines of 10000 characters each make 3,000,000 characters. For i = 12, "12" repeated
        // is cut to its first 10000 characters.
        for (int i = 0; i < 300; ++i) {
            last = QString::number(i).repeated(10000).left(10000);
            if (download)
                window->download()->slotRecvYModemDebugMes(0, last);
            else
                window->terminal()->slotRecvSerialPortMes(0, last);
        }
        const QString text = box->toPlainText();
        const int cap = DownloadController::ReceiveBoxChars;
        // The text stays within the cap. It may fall short by at most one line and its separator,
        // 10001 characters, and it ends with the last line.
        QVERIFY2(text.size() <= cap, qPrintable(QString::number(text.size())));
        QVERIFY(text.size() > cap - 10001);
        QVERIFY(text.endsWith("\n" + last));
        // A single line longer than the box keeps its end.
        const QString flood = QString("0123456789").repeated(100000) + "end";
        window->download()->slotRecvYModemDebugMes(0, flood);
        QCOMPARE(box->toPlainText(), flood.right(cap));
    }

    void receiveBoxIsBounded()
    {
        // 2500 lines with CRLF endings. The block count stays within ReceiveBoxLines, and the
        // newest line is kept without its line end.
        for (int i = 0; i < 2500; ++i)
            window->download()->slotRecvYModemDebugMes(0, QString("line %1\r\n").arg(i));
        QTextBrowser *box = child<QTextBrowser>("textBrowserRecv");
        QVERIFY(box->document()->blockCount() <= DownloadController::ReceiveBoxLines);
        QVERIFY(box->toPlainText().endsWith("line 2499"));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order. The moc include is
// needed because the test class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowDownload)
#include "tst_mainwindowdownload.moc"
