// The project file through the main window: a design survives a restart, the commands
// save and import with their messages, and nothing is lost when a file cannot be read
// or written.

#include "bootdlg.h"
#include "bootparam.h"
#include "designdocument.h"
#include "designglobals.h"
#include "dialogtestutil.h"
#include "downloadcontroller.h"
#include "filesizelimit.h"
#include "librarycontroller.h"
#include "mainwindow.h"
#include "pageparam.h"
#include "pagescontroller.h"
#include "projectcontroller.h"
#include "projectdocument.h"
#include "projectfile.h"
#include "projectfolder.h"
#include "qmyframe.h"
#include "qmymessagebox.h"
#include "qmywidget.h"
#include "qmywidgetfactory.h"
#include "setscreensizedlg.h"
#include "sysdlg.h"
#include "terminalcontroller.h"
#include "timerparam.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Returns the whole file, or the marker bytes "<unreadable>" when the file cannot be opened, so a
// file that is gone or is a folder never compares equal to empty saved content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Truncate makes shorter content replace a longer file entirely. The && stops before writing when
// the open fails, and a short write (fewer bytes than given) also counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Compared with a row's expected message in the import test: only this message must be followed by
// a cause line that starts with the chosen file's path.
const QString loadErrorText =
    QStringLiteral("加载控件错误，可能该项目之前未做保存操作，导入失败！");

// As given: a word wider than the screen (a long file name) shows with zero-width break
// marks between its characters.
QString messageOf(QMyMessageBox *box)
{
    // Finds the text label by object name and gives an empty string when the box has none, so a
    // check fails instead of crashing. Removing U+200B lets a long path compare equal to the plain
    // string.
    QLabel *label = box->findChild<QLabel *>(QStringLiteral("labMessage"));
    return label ? label->text().remove(QChar(0x200B)) : QString();
}

// The message of a failure and, on the lines below it, its cause.
QString messageLine(QMyMessageBox *box)
{
    // Keeps only the text before the first newline: for "A\nB\nC" it gives "A".
    return messageOf(box).section(QLatin1Char('\n'), 0, 0);
}

QString causeOf(QMyMessageBox *box)
{
    // Keeps everything from the second line to the end, so a cause that runs over several lines
    // stays whole: "A\nB\nC" gives "B\nC", and a one-line message gives an empty cause.
    return messageOf(box).section(QLatin1Char('\n'), 1);
}

QStringList treeTexts(MainWindow *window)
{
    // Flattens the page tree into one string per item, each page followed by its children indented
    // by two spaces. A whole design then compares as one list, e.g. {"Page-0", "  Lab-1"}. Only
    // the top two levels are read.
    QStringList texts;
    QTreeWidget *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *page = tree->topLevelItem(i);
        texts.append(page->text(0));
        for (int j = 0; j < page->childCount(); ++j)
            texts.append(QLatin1String("  ") + page->child(j)->text(0));
    }
    return texts;
}

QStringList folderFiles(const QString &path)
{
    // Plain files only, sorted by name, so a comparison with a literal list does not depend on
    // directory order. Subfolders such as "sub" are not listed.
    return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

using WindowStep = std::function<void(MainWindow *)>;

} // namespace

// Registers the std::function type so a QTest data column can hold it, letting each row of
// savesThatCannotFinish carry its own action on the window.
Q_DECLARE_METATYPE(WindowStep)

class tst_MainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each data row of it, and cleanup
    // after, so every run gets a new folder and a new window.
    void init();
    void cleanup();
    void designSurvivesARestart();
    // Each _data slot fills the columns that QFETCH reads in the test of the same name, and QtTest
    // runs that test once per row.
    void unreadableStartupProjectIsNotKept_data();
    void unreadableStartupProjectIsNotKept();
    void importKeepsTheOpenProjectWhenTheFileCannotBeRead_data();
    void importKeepsTheOpenProjectWhenTheFileCannotBeRead();
    void importOpensAnotherProject();
    void saveCommand();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void refusedRewriteIsReported();
    void savesThatCannotFinish_data();
    void savesThatCannotFinish();
    void autoSave();
    void newProjectStartsWithFreshTimers();
    void newProjectFolderFailureKeepsTheProject_data();
    void newProjectFolderFailureKeepsTheProject();
    void newProjectFileFailureKeepsTheOpenDesign_data();
    void newProjectFileFailureKeepsTheOpenDesign();
    void newProjectInPlaceReplacesTheFile();
    void newProjectNameGetsTheExtension();
    void newProjectNameThatCannotBeMade();
    void quitWithoutSavingRestoresImages();
    void quitWithoutSavingKeepsImagesWithoutMirror();
    void mirrorFollowsTheSave();
    void rewritesThroughTheWindow();
    void resolutionChosenButNotUsedLeavesTheProject();
    void loadRulesThroughTheWindow();
    void missingPicturesKeepTheirNumbers();
    void windowFreesItsPages();
    void pagesNotShownWaitToBePolished();
    void closingTakesThePageTreeAtOnce();
    void driverRoundTrip();
    void driverFailures_data();
    void driverFailures();
    void driverWritesThatCannotFinish_data();
    void driverWritesThatCannotFinish();

private:
    // Replaces the window pointer, so pointers taken from the previous window (frame, tree, boxes)
    // must be looked up again afterwards.
    MainWindow *newWindow(const QString &project = QString());
    // A project made by the new-project command, with a small design on two pages.
    QString makeProject(const QString &name);

    // Reads through window, so it is only valid while a window exists. After newWindow it refers
    // to the new window's document.
    DesignDocument &design() const { return window->document(); }

    // window is the pointer the fixture handed out. After fixture.reset() the document and widgets
    // are gone (windowFreesItsPages checks this), so window is cleared right after every reset.
    WindowFixture fixture;
    MainWindow *window = nullptr;
    // A QTemporaryDir removes its folder when destroyed, so reset() in init drops the previous
    // run's files along with the old object.
    QScopedPointer<QTemporaryDir> tempDir;
    QString dirPath;
    // Joins with '/', e.g. "demo/allFile" becomes "<dir>/demo/allFile". The tests rely on a
    // project "x" living in the folder "<dir>/x".
    QString filePath(const QString &name) const { return dirPath + QLatin1Char('/') + name; }
};

MainWindow *tst_MainWindowProject::newWindow(const QString &project)
{
    // An empty project path starts the window without a project. Otherwise the window opens that
    // file, and the tests then check the result box it shows.
    window = fixture.start(project);
    return window;
}

void tst_MainWindowProject::init()
{
    // A folder of its own for every test and data row.
    tempDir.reset(new QTemporaryDir);
    // Cached because filePath and the driver tests build absolute paths from it for the whole run.
    dirPath = tempDir->path();
    // Every test starts from a window with no project open.
    newWindow();
}

void tst_MainWindowProject::cleanup()
{
    // Done before the temporary folder is replaced, so the window lets go of the project files
    // while they still exist.
    fixture.reset();
    window = nullptr;
}

QString tst_MainWindowProject::makeProject(const QString &name)
{
    // The fixture creates the project from "<dir>/<name>.yBEX". The tests expect the project's
    // files under "<dir>/<name>", such as tempImages and allFile, and compare the returned path
    // with design().projectPath().
    const QString path = fixture.makeProject(filePath(name + QLatin1String(".yBEX")));

    // The tree later lists this label as Lab-1 under Page-0. Its text of two spaces checks that a
    // value of only whitespace comes back from the file unchanged.
    QMyWidget *label = fixture.addWidget(WidgetType::Lab, 1);
    label->setText(QStringLiteral("  "));
    label->setPos(30, 40);

    // A second page named "Menu", so the tree shows "Page-1(Menu)" and saved files contain
    // <pageName>Menu</pageName>.
    window->pages()->addPage();
    design().page(1)->setPageName(QStringLiteral("Menu"));
    // The same event goes on page 1 and on timer 2. Its one-space parameter must come back from
    // the file unchanged.
    EventInfo e;
    e.setType(1);
    e.setUserType(9);
    e.setParam(0, QStringLiteral(" "));
    design().page(1)->appendEvent(e);
    // Ids are widgets(1).size() + 1, so they run 1, 2, 3 in turn. The x positions are 10 * type
    // (0, 90, 70) and y is 5.
    for (int type : {0, 9, 7})
        fixture.addWidget(WidgetType(type), design().widgets(1).size() + 1, 1)
            ->setPos(10 * type, 5);
    // Read back after a restart through getEventText(2).
    design().widgets(1).at(0)->setEventContent(2, 1, QStringLiteral("user.beep()"));
    design().timer(8)->setTimerTime(30);
    design().timer(2)->appendEvent(e);
    // The boot dialog edits the design's settings.
    window->download()->getBootDlg()->getBootParam()->setSleepTime(12);
    // 9600 and 70 are the values the rewrite tests change, e.g. to 115200 and 20.
    design().setBaud(QStringLiteral("9600"));
    design().setBacklight(70);
    // Hides the question box so a test that checks its visibility or text sees only what the test
    // itself triggers.
    window->getQuestionBox()->hide();
    return path;
}

void tst_MainWindowProject::designSurvivesARestart()
{
    // The design from makeProject goes through a save and two fresh windows and must come back
    // field by field.
    const QString path = makeProject(QStringLiteral("demo"));
    QVERIFY(window->project()->saveProXml());
    const QByteArray saved = readFile(path);
    // A second save of an unchanged design must give the same bytes, so nothing written depends on
    // when or how often the save runs.
    QVERIFY(window->project()->saveProXml());
    QCOMPARE(readFile(path), saved); // an unchanged design saves to the same bytes

    // Reopens in a new window. Opening must report success, set the project path and put the path
    // in the title.
    newWindow(path);
    QCOMPARE(design().projectPath(), path);
    QCOMPARE(messageOf(window->getResultBox()), QStringLiteral("导入成功！"));
    QCOMPARE(window->windowTitle(), QStringLiteral("路径：") + path);
    QCOMPARE(design().pageCount(), 2);
    QCOMPARE(
        treeTexts(window),
        (QStringList {"Page-0", "  Lab-1", "Page-1(Menu)", "  Btn-1", "  Chart-2", "  Arc-3"}));
    QCOMPARE(design().currentPage(), 1); // the page shown when saving
    // Only the current page's widgets show. Page 0's label stays hidden while page 1 is current.
    QVERIFY(design().widgets(0).at(0)->isHidden());
    QVERIFY(!design().widgets(1).at(0)->isHidden());
    QCOMPARE(design().widgets(0).at(0)->getText(), QStringLiteral("  "));
    QCOMPARE(design().widgets(0).at(0)->getGeometryRect().topLeft(), QPoint(30, 40));
    QCOMPARE(design().page(1)->events().value(0).param(0), QStringLiteral(" "));
    QCOMPARE(design().widgets(1).at(0)->getEventText(2), QStringLiteral("user.beep()"));
    QCOMPARE(design().timer(8)->timerTime(), 30);
    QCOMPARE(design().timer(2)->events().size(), 1);
    QCOMPARE(design().boot().getSleepTime(), 12);
    QCOMPARE(window->download()->getBootDlg()->getBootParam()->getSleepTime(), 12);
    QCOMPARE(design().baud(), QStringLiteral("9600"));
    QCOMPARE(design().backlight(), 70);
    QMyFrame *frame = window->findChild<QMyFrame *>(QStringLiteral("frame"));
    QVERIFY(!frame->isHidden());
    // 800 matches the 800*480 resolution the project was made with.
    QCOMPARE(design().frameSize().width(), 800);
    QVERIFY(!window->findChild<QGroupBox *>(QStringLiteral("groupTimer"))->isHidden());
    // Opening a project starts auto-save and needs the project's allFile folder.
    QVERIFY(window->project()->isAutoSaveRunning());
    QVERIFY(QDir(filePath(QStringLiteral("demo/allFile"))).exists());

    frame->grab(); // a paint writes what drawing computes into the model
    QVERIFY(window->project()->saveProXml());
    // A second restart after a paint. The file is read before saving and must equal what the save
    // then writes. Comparing as QString prints the text if the two differ.
    newWindow(path);
    frame = window->findChild<QMyFrame *>(QStringLiteral("frame"));
    frame->grab();
    const QByteArray afterPaint = readFile(path);
    QVERIFY(window->project()->saveProXml());
    QCOMPARE(QString::fromUtf8(readFile(path)), QString::fromUtf8(afterPaint));
}

// Four ways a file fails to open as a project. exists tells whether a file is written at all: the
// missing row leaves the path empty.
void tst_MainWindowProject::unreadableStartupProjectIsNotKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("malformed") << QByteArray("<ui><frame>") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("well-formed but no project")
        << QByteArray("<?xml version=\"1.0\"?><ui/>") << true;
}

void tst_MainWindowProject::unreadableStartupProjectIsNotKept()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = filePath(QStringLiteral("broken/broken.yBEX"));
    // Each row has its own temporary folder. The remove makes sure the missing row starts with no
    // file.
    QDir().mkpath(filePath(QStringLiteral("broken")));
    QFile::remove(path);
    if (exists)
        QVERIFY(writeFile(path, content));

    newWindow(path);
    // The result box's first line is the load error, and the cause below it must start with the
    // file's path.
    QCOMPARE(messageLine(window->getResultBox()),
             QStringLiteral("加载控件错误，可能该项目之前未做保存操作，导入失败！"));
    QVERIFY(causeOf(window->getResultBox()).startsWith(path));
    QVERIFY(design().projectPath().isEmpty()); // no project is open, nothing saves over it
    // The title shows a fixed default path, not the path of the file that failed.
    QCOMPARE(window->windowTitle(), QStringLiteral("路径：/opt/ybex/ybex"));
    QVERIFY(window->findChild<QGroupBox *>(QStringLiteral("groupTimer"))->isHidden());
    // Auto-save is triggered by hand to show that nothing saves over the file. It keeps its bytes,
    // or stays absent, and no allFile folder is made beside it.
    window->project()->slotTimerAutoSavePro();
    QCOMPARE(QFile::exists(path), exists);
    if (exists)
        QCOMPARE(readFile(path), content);
    QVERIFY(!QDir(filePath(QStringLiteral("broken/allFile"))).exists());
}

// Each row is a file the import command cannot use, and the message it must show. All but the last
// are read as XML and refused.
void tst_MainWindowProject::importKeepsTheOpenProjectWhenTheFileCannotBeRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QString loadError =
        QStringLiteral("加载控件错误，可能该项目之前未做保存操作，导入失败！");
    QTest::newRow("malformed") << "bad.yBEX" << QByteArray("<ui><page pageid=\"1\">") << loadError;
    QTest::newRow("missing") << "gone.yBEX" << QByteArray() << loadError;
    QTest::newRow("well-formed but no project")
        << "empty.yBEX" << QByteArray("<?xml version=\"1.0\"?><ui/>") << loadError;
    // A frame with a width but no height is not a project.
    QTest::newRow("frame without a size")
        << "flat.yBEX" << QByteArray("<ui><frame><frameW>800</frameW></frame><page/></ui>")
        << loadError;
    // Ten thousand nested elements must be refused with the load error rather than read.
    QTest::newRow("nested too deep") << "deep.yBEX"
                                     << QByteArray("<ui><frame><frameW>8</frameW><frameH>4</frameH>"
                                                   "</frame>")
            + QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000) + "</ui>"
                                     << loadError;
    // A comment of MaxPieceLength bytes, longer than any single piece of a project may be, must
    // also be refused.
    QTest::newRow("a comment longer than any piece of a project")
        << "long.yBEX"
        << QByteArray("<ui><frame><frameW>8</frameW><frameH>4</frameH></frame><!--")
            + QByteArray(ProjectDocument::MaxPieceLength, 'x') + "--></ui>"
        << loadError;
    // A name without the project extension gets the path error. It has no cause check, since the
    // test checks causes only after the load error.
    QTest::newRow("not a project file")
        << "notes.txt" << QByteArray("<ui/>") << QStringLiteral("加载项目路径错误，导入失败！");
}

void tst_MainWindowProject::importKeepsTheOpenProjectWhenTheFileCannotBeRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // A saved project with two pages and three widgets on page 1, which the failed import must
    // leave exactly as it is.
    const QString path = makeProject(QStringLiteral("kept"));
    QVERIFY(window->project()->saveProXml());
    const QString title = window->windowTitle();
    const QString chosen = filePath(name);
    // The missing row has empty content, so no file is written and the path does not exist.
    if (!content.isEmpty())
        QVERIFY(writeFile(chosen, content));
    // An image added since the save stays: the open project is not left.
    const QString image = filePath(QStringLiteral("kept/tempImages/0_new.png"));
    QVERIFY(writeFile(image, "png"));

    // The import fails. The path, title, pages and widgets must match the project opened before.
    window->project()->importProjectFile(chosen);
    QCOMPARE(messageLine(window->getResultBox()), message);
    if (message == loadErrorText)
        QVERIFY(causeOf(window->getResultBox()).startsWith(chosen));
    QCOMPARE(design().projectPath(), path);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(design().pageCount(), 2);
    QCOMPARE(design().widgets(1).size(), 3);
    QVERIFY(QFile::exists(image));
    // After an auto-save, the chosen file still exists only if it was written, holds the same
    // bytes, and is not created for the missing row.
    window->project()->slotTimerAutoSavePro();
    QCOMPARE(QFile::exists(chosen), !content.isEmpty());
    if (!content.isEmpty())
        QCOMPARE(readFile(chosen), content);
}

void tst_MainWindowProject::importOpensAnotherProject()
{
    // The "other" project is made and saved in the first window. newWindow then starts one with no
    // project, where "first" is made.
    const QString other = makeProject(QStringLiteral("other"));
    QVERIFY(window->project()->saveProXml());
    newWindow();
    const QString first = makeProject(QStringLiteral("first"));
    QVERIFY(window->project()->saveProXml());
    // An image added to the first project after its save is thrown away by the import.
    const QString image = filePath(QStringLiteral("first/tempImages/0_unsaved.png"));
    QVERIFY(writeFile(image, "png"));

    window->project()->importProjectFile(first); // the open project itself: nothing happens
    QVERIFY(QFile::exists(image));

    // The page tree keeps the open state of its pages across the load.
    QTreeWidget *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    // Page 1 is expanded before the load. After loading "other", page 1 must still be expanded and
    // page 0 still collapsed, matched by position.
    tree->topLevelItem(1)->setExpanded(true);
    window->project()->importProjectFile(other);
    QCOMPARE(messageOf(window->getResultBox()), QStringLiteral("导入成功！"));
    QVERIFY(!tree->topLevelItem(0)->isExpanded());
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    QCOMPARE(design().projectPath(), other);
    QCOMPARE(window->windowTitle(), QStringLiteral("路径：") + other);
    // The import leaves the first project without saving, so the image written after its save is
    // gone.
    QVERIFY(!QFile::exists(image));
    QCOMPARE(design().pageCount(), 2);
}

void tst_MainWindowProject::saveCommand()
{
    // With no project, the save command asks the user to create one first, and the load command
    // asks a plain import question.
    window->project()->on_btnSavePro_clicked();
    QCOMPARE(messageOf(window->getQuestionBox()), QStringLiteral("未创建项目，请您先创建项目！"));
    window->project()->on_btnLoadPro_clicked();
    QCOMPARE(messageOf(window->getQuestionBox()), QStringLiteral("是否导入项目？"));

    const QString path = makeProject(QStringLiteral("cmd"));
    // With a project open, save asks for confirmation, and load warns that it will replace the
    // open project.
    window->project()->on_btnSavePro_clicked();
    QCOMPARE(messageOf(window->getQuestionBox()), QStringLiteral("是否保存当前项目？"));
    window->project()->on_btnLoadPro_clicked();
    QCOMPARE(
        messageOf(window->getQuestionBox()),
        QStringLiteral("您是否需要继续导入项目覆盖当前项目？（建议您先保存当前项目再导入！）"));
    window->getQuestionBox()->hide();

    // The file is emptied so the check after answering yes proves that the whole design was
    // written again.
    QVERIFY(writeFile(path, QByteArray()));
    window->project()->on_btnSavePro_clicked();
    answerYes(window->getQuestionBox());
    QCOMPARE(messageOf(window->getResultBox()), QStringLiteral("保存成功！"));
    QVERIFY(readFile(path).contains("<pageName>Menu</pageName>"));
}

void tst_MainWindowProject::saveFailureIsReported_data()
{
    // damage picks how the file is made unwritable. cause is a template whose %1 the test fills
    // with the project path.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    // Only a path that no longer leads to the file is a path error.
    QTest::newRow("write-protected file")
        << "protected" << QStringLiteral("保存失败！") << ProjectFile::tr("%1：文件写保护");
    QTest::newRow("the folder went away")
        << "gone" << QStringLiteral("路径错误，保存失败！") << ProjectFile::tr("%1：文件夹不存在");
    QTest::newRow("a folder where the file was")
        << "folder" << QStringLiteral("路径错误，保存失败！")
        << ProjectFile::tr("%1：这是一个文件夹");
}

// Every save of the window says why it failed: the save command, save and quit, and the
// in-place rewrite of a setting the module confirmed. The file is not touched.
void tst_MainWindowProject::saveFailureIsReported()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    const QString path = makeProject(QStringLiteral("locked"));
    QVERIFY(window->project()->saveProXml());
    // before is read again once the damage is done, so the last check compares with what the
    // damaged path now gives.
    QByteArray before = readFile(path);
    window->show();
    // A change after the save, so every later save has something to write.
    design().page(0)->setPageName(QStringLiteral("changed"));
    if (damage == QLatin1String("protected")) {
        // Read-only for owner and group, so opening the file for writing fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        // The whole project folder goes. In the folder row a directory is then made where the
        // project file was.
        QVERIFY(QDir(filePath(QStringLiteral("locked"))).removeRecursively());
        if (damage == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        before = readFile(path);
    }
    // The rewrite reads the file first: a file that is not there is not found.
    const QString rewriteCause = damage == QLatin1String("gone")
        ? ProjectFile::tr("%1：文件不存在").arg(path)
        : cause.arg(path);

    window->project()->on_btnSavePro_clicked();
    answerYes(window->getQuestionBox());
    QCOMPARE(messageLine(window->getResultBox()), message);
    QCOMPARE(causeOf(window->getResultBox()), cause.arg(path));
    window->getResultBox()->hide();
    // Closing asks whether to save. Answering yes runs the same save, and its failure keeps the
    // window open.
    window->close(); // save and quit: stays when the save fails
    answerYes(window->getQuestionBox());
    QCOMPARE(messageLine(window->getResultBox()), message);
    QCOMPARE(causeOf(window->getResultBox()), cause.arg(path));
    QVERIFY(window->isVisible());
    window->getResultBox()->hide();
    // A new baud chosen in the system dialog, then the reply that confirms the request, which
    // makes the window rewrite the value in the file.
    window->terminal()->getSysDlg()->findChild<QComboBox *>("cbBuad")->setCurrentText(
        QStringLiteral("115200"));
    window->terminal()->getSysDlg()->findChild<QPushButton *>("btnBaud")->click();
    window->terminal()->slotRecvSerialPortMes(1, QStringLiteral("ok"));
    QCOMPARE(messageLine(window->getResultBox()), message);
    QCOMPARE(causeOf(window->getResultBox()), rewriteCause);
    // None of the three saves changed the file, and only the gone row lacks the project folder: no
    // save makes it again.
    QCOMPARE(readFile(path), before);
    QCOMPARE(QFileInfo::exists(filePath(QStringLiteral("locked"))),
             damage != QLatin1String("gone"));
    // Gives back write permission so the temporary folder can be removed. In the other rows the
    // path is no file, the call may fail, and the || lets the check pass.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || damage != QLatin1String("protected"));
}

// A baud rate the module confirmed, for a file whose value was edited by hand to sit beside
// a comment: the rewrite says why it left the file as it was, and the design, which holds
// the new rate, is saved whole with it.
void tst_MainWindowProject::refusedRewriteIsReported()
{
    // A baud value the module confirms, where the file holds a comment before the value: the
    // rewrite refuses to touch it, says why, and the design keeps the new rate.
    const QString path = makeProject(QStringLiteral("noted"));
    QVERIFY(window->project()->saveProXml());
    QByteArray content = readFile(path);
    // Reads the saved rate. It must be present and differ from 115200, or the checks below could
    // pass without a rewrite being tried.
    const QRegularExpression saved(QStringLiteral("<baud>([0-9]+)</baud>"));
    const QString baud = saved.match(QString::fromUtf8(content)).captured(1);
    QVERIFY(!baud.isEmpty() && baud != QLatin1String("115200"));
    // Puts a comment before the value, e.g. "<baud>9600" becomes "<baud><!--set by hand-->9600".
    content.replace("<baud>" + baud.toUtf8(), "<baud><!--set by hand-->" + baud.toUtf8());
    QVERIFY(writeFile(path, content));
    window->show();

    // The rates the module offers.
    SysDlg *sys = window->terminal()->getSysDlg();
    // Adds 115200 to the rates the system dialog offers before the request is sent and confirmed.
    sys->findChild<QComboBox *>("cbBuad")->addItem(QStringLiteral("115200"));
    sys->findChild<QPushButton *>("btnBaud")->click();
    window->terminal()->slotRecvSerialPortMes(1, QStringLiteral("ok"));
    QCOMPARE(messageLine(window->getResultBox()), QStringLiteral("保存失败！"));
    const QString cause = causeOf(window->getResultBox());
    // The cause starts with the path and a position in the file and names the baud element. On
    // failure it is printed whole.
    QVERIFY2(cause.startsWith(path + QStringLiteral("：第")) && cause.contains("元素baud"),
             qPrintable(cause));
    QCOMPARE(readFile(path), content);
    QCOMPARE(design().baud(), QStringLiteral("115200"));
    // The design holds the confirmed rate and is marked unsaved, so a full save then writes it in
    // place of the commented value.
    QVERIFY(window->project()->isMarkedUnsaved());

    QVERIFY(window->project()->saveProXml());
    QVERIFY(readFile(path).contains("<baud>115200</baud>"));
}

void tst_MainWindowProject::savesThatCannotFinish_data()
{
    // Each row is a way the window saves and the message its failure must show. Every step runs
    // under the 4096-byte file-size limit.
    QTest::addColumn<WindowStep>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << WindowStep([](MainWindow *w) {
        w->project()->on_btnSavePro_clicked();
        answerYes(w->getQuestionBox());
    }) << "保存失败！";
    QTest::newRow("save and quit") << WindowStep([](MainWindow *w) {
        w->close();
        answerYes(w->getQuestionBox());
    }) << "保存失败！";
    // Nobody asked for it, so it is said all the more.
    QTest::newRow("auto-save") << WindowStep([](MainWindow *w) {
        w->project()->slotTimerAutoSavePro();
    }) << "自动保存失败！";
    // The module confirmed a new baud rate or backlight the system dialog asked for (the
    // project has 9600 and 70), which the file takes in place.
    QTest::newRow("baud rewrite") << WindowStep([](MainWindow *w) {
        // Baud changed in the system dialog and confirmed by the reply. The file is rewritten in
        // place.
        SysDlg *sys = w->terminal()->getSysDlg();
        sys->findChild<QComboBox *>("cbBuad")->setCurrentText(QStringLiteral("115200"));
        sys->findChild<QPushButton *>("btnBaud")->click();
        w->terminal()->slotRecvSerialPortMes(1, QStringLiteral("ok"));
    }) << "保存失败！";
    QTest::newRow("backlight rewrite") << WindowStep([](MainWindow *w) {
        // Backlight changed in the system dialog and confirmed by its reply. The file is rewritten
        // in place.
        SysDlg *sys = w->terminal()->getSysDlg();
        sys->findChild<QSlider *>("horizontalSliderScreen")->setValue(200);
        sys->findChild<QPushButton *>("btnScreenValue")->click();
        w->terminal()->slotRecvSerialPortMes(2, QStringLiteral("ok"));
    }) << "保存失败！";
}

// Every save of the window against a disk the file does not fit on: the old file stays
// byte for byte, the message names the cause, the window stays and says the design is not
// saved until a save succeeds.
void tst_MainWindowProject::savesThatCannotFinish()
{
    // The same check for every row: old file byte for byte, the cause, the window still shown and
    // marked unsaved, and a title ending in " *" until a save succeeds.
    QFETCH(WindowStep, step);
    QFETCH(QString, message);
    const QString path = makeProject(QStringLiteral("full"));
    QVERIFY(window->project()->saveProXml());
    const QByteArray before = readFile(path);
    // The saved file must be larger than 5000 bytes, so any full rewrite exceeds the 4096-byte
    // limit and cannot finish.
    QVERIFY(before.size() > 5000);
    QVERIFY(!window->project()->isMarkedUnsaved());
    const QString title = window->windowTitle();
    window->show();
    {
        // The limit holds only inside the braces. The save at the end relies on it being gone.
        // isSet confirms the limit took hold, so a pass is not by chance.
        const FileSizeLimit limited(4096);
        QVERIFY(limited.isSet());
        step(window);
    }
    QCOMPARE(messageLine(window->getResultBox()), message);
    QCOMPARE(causeOf(window->getResultBox()), path + QStringLiteral("：文件超过了系统允许的大小"));
    QVERIFY(readFile(path) == before);
    // The project folder holds only the project file: no partly written temporary file is left
    // beside it.
    QCOMPARE(folderFiles(filePath(QStringLiteral("full"))), QStringList {"full.yBEX"});
    QVERIFY(window->isVisible());
    QVERIFY(window->project()->isMarkedUnsaved());
    QCOMPARE(window->windowTitle(), title + QStringLiteral(" *"));

    // A successful save clears the unsaved mark, and the title loses its " *".
    QVERIFY(window->project()->saveProXml());
    QVERIFY(!window->project()->isMarkedUnsaved());
    QCOMPARE(window->windowTitle(), title);
}

void tst_MainWindowProject::autoSave()
{
    // With no project, auto-save writes nothing and asks nothing.
    window->project()->slotTimerAutoSavePro(); // no project: nothing written, nothing asked
    QVERIFY(!window->getQuestionBox()->isVisible());

    const QString path = makeProject(QStringLiteral("auto"));
    QVERIFY(window->project()->isAutoSaveRunning());
    // The file is emptied and the result box hidden. Auto-save must write the design back without
    // showing a result.
    QVERIFY(writeFile(path, QByteArray()));
    window->getResultBox()->hide();
    window->project()->slotTimerAutoSavePro();
    QVERIFY(readFile(path).contains("<pageName>Menu</pageName>"));
    QVERIFY(!window->getResultBox()->isVisible());
}

// A new project resets the timers and boot settings that the old design changed.
void tst_MainWindowProject::newProjectStartsWithFreshTimers()
{
    makeProject(QStringLiteral("timers"));
    QCOMPARE(design().timer(2)->events().size(), 1);
    // Timer 8 gets text, and timer 2 already has an event, so a leftover of either would show in
    // the checks below.
    design().timer(8)->setEventText(0, QStringLiteral("old"));
    // The resolution chosen for the new project. Its 480 width must reach the new file.
    window->project()->getScreenSizeDlg()->setResolutionText(QStringLiteral("480*272(HHVGA)"));
    window->project()->createProject(filePath(QStringLiteral("fresh.yBEX")));
    // All nine timers, 0 to 8, must be reset: each id equals its index, with no events, time 0 and
    // empty text.
    for (int i = 0; i < 9; ++i) {
        TimerParam *t = design().timer(i);
        QCOMPARE(t->timerID(), i);
        QCOMPARE(t->events().size(), 0);
        QCOMPARE(t->timerTime(), 0);
        QCOMPARE(t->eventText(0), QString());
    }
    // The sleep time goes back to a default-built BootParam's value, in the document and in the
    // boot dialog.
    QCOMPARE(design().boot().getSleepTime(), BootParam().getSleepTime());
    QCOMPARE(window->download()->getBootDlg()->getBootParam()->getSleepTime(),
             BootParam().getSleepTime());
    QVERIFY(readFile(design().projectPath()).contains("<frameW>480</frameW>"));
}

void tst_MainWindowProject::newProjectFolderFailureKeepsTheProject_data()
{
    // parent is the folder the new project's folder would be made in. In the second row a plain
    // file stands at that path.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("parentIsFile");
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder missing") << "missing" << false << "%1：文件夹不存在";
    QTest::newRow("a file in the way") << "plain" << true << "%1：不是文件夹";
}

// A folder that cannot be made is reported with its cause, and the open project stays.
void tst_MainWindowProject::newProjectFolderFailureKeepsTheProject()
{
    QFETCH(QString, parent);
    QFETCH(bool, parentIsFile);
    QFETCH(QString, cause);
    const QString path = makeProject(QStringLiteral("kept"));
    const QString parentPath = filePath(parent);
    if (parentIsFile)
        QVERIFY(writeFile(parentPath, "x"));

    // The project would go in "<parent>/demo". createProject returns false, and the error names
    // the parent path.
    QVERIFY(!window->project()->createProject(parentPath + QStringLiteral("/demo.yBEX")));
    QCOMPARE(messageLine(window->getResultBox()), QStringLiteral("路径错误，保存失败！"));
    QCOMPARE(causeOf(window->getResultBox()), cause.arg(parentPath));
    QCOMPARE(design().projectPath(), path);
    QCOMPARE(design().pageCount(), 2);
    // The file in the way is not replaced, and no "demo" folder is made under the parent.
    QCOMPARE(QFileInfo(parentPath).isFile(), parentIsFile);
    QVERIFY(!QFileInfo::exists(parentPath + QStringLiteral("/demo")));
}

void tst_MainWindowProject::newProjectFileFailureKeepsTheOpenDesign_data()
{
    // inPlace reuses the open project's own file. limit is a file-size limit in bytes, 0 meaning
    // none.
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    const QString pathError = QStringLiteral("路径错误，保存失败！");
    const QString failed = QStringLiteral("保存失败！");
    // The file cannot be made: its name leaves no room for the name of the temporary file
    // every save writes first, which is seen before the folder is made.
    QTest::newRow("new folder") << false << qint64(0) << pathError << QString();
    QTest::newRow("in place, write-protected")
        << true << qint64(0) << failed << ProjectFile::tr("%1：文件写保护");
    // The file does not fit on the disk.
    const QString tooLarge = QStringLiteral("%1：文件超过了系统允许的大小");
    QTest::newRow("new folder, full disk") << false << qint64(4096) << failed << tooLarge;
    QTest::newRow("in place, full disk") << true << qint64(4096) << failed << tooLarge;
}

// The new project's file cannot be written: the open design, its file and its title stay,
// nothing of the new project is left behind, and the cause is shown.
void tst_MainWindowProject::newProjectFileFailureKeepsTheOpenDesign()
{
    QFETCH(bool, inPlace);
    QFETCH(qint64, limit);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    const QString before = makeProject(QStringLiteral("before"));
    QVERIFY(window->project()->saveProXml());
    const QByteArray saved = readFile(before);
    const QString title = window->windowTitle();
    // In place the open file is chosen. Otherwise both new-folder rows make a folder "p": "p.yBEX"
    // for the full-disk row, or "p." plus 245 x plus ".yBEX", 252 characters, for the name too
    // long.
    const QString chosen = inPlace ? before
        : limit > 0
        ? filePath(QStringLiteral("p.yBEX"))
        : filePath(QStringLiteral("p.") + QString(245, QLatin1Char('x')) + QStringLiteral(".yBEX"));
    // Only the in-place row without a limit write-protects the file.
    if (inPlace && limit == 0)
        QVERIFY(QFile::setPermissions(before, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    {
        // With no limit the scoped pointer holds nullptr and nothing is limited. The limit ends
        // with the block.
        QScopedPointer<FileSizeLimit> limited(limit > 0 ? new FileSizeLimit(limit) : nullptr);
        QVERIFY(!window->project()->createProject(chosen));
    }
    QCOMPARE(messageLine(window->getResultBox()), message);
    if (cause.isEmpty())
        QVERIFY(causeOf(window->getResultBox()).startsWith(filePath(QStringLiteral("p/p."))));
    else
        QCOMPARE(causeOf(window->getResultBox()),
                 cause.arg(inPlace ? before : filePath(QStringLiteral("p/p.yBEX"))));
    // The folder "p" never appears, in either new-folder row.
    QVERIFY(!QFileInfo::exists(filePath(QStringLiteral("p"))));
    QCOMPARE(design().projectPath(), before);
    QCOMPARE(readFile(before), saved);
    QCOMPARE(design().pageCount(), 2);
    QCOMPARE(design().widgets(0).size(), 1);
    QCOMPARE(design().page(1)->pageName(), QStringLiteral("Menu"));
    QVERIFY(window->project()->isAutoSaveRunning());
    QVERIFY(!window->findChild<QGroupBox *>(QStringLiteral("groupTimer"))->isHidden());
    QCOMPARE(window->windowTitle(), title);
    // Write permission is given back, and a save then proves the open project still saves.
    QVERIFY(QFile::setPermissions(before, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(window->project()->saveProXml());
}

// A name typed without the extension: the project is made as if it had been typed, and
// works as every project does.
void tst_MainWindowProject::newProjectNameGetsTheExtension()
{
    window->project()->getScreenSizeDlg()->setResolutionText(QStringLiteral("800*480(WVGA1)"));
    // "demo2" has no extension. The project must be made as "demo2/demo2.yBEX", with no file named
    // plain "demo2".
    QVERIFY(window->project()->createProject(filePath(QStringLiteral("demo2"))));
    const QString path = filePath(QStringLiteral("demo2/demo2.yBEX"));
    QCOMPARE(design().projectPath(), path);
    QVERIFY(design().isProjectOpen());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(!QFileInfo::exists(filePath(QStringLiteral("demo2/demo2"))));
    QVERIFY(!messageOf(window->getQuestionBox()).contains(QStringLiteral("图库备份失败")));
    // The new project takes pages and saves them. The added page is written with pageid 2.
    QVERIFY(window->pages()->addPage());
    QCOMPARE(design().pageCount(), 2);
    QVERIFY(window->project()->saveProXml());
    QVERIFY(readFile(path).contains("<page pageid=\"2\">"));
    // Closing asks whether to save instead of dropping the design.
    QCloseEvent close;
    // A close event sent straight to the window is not accepted, and the window asks whether to
    // save first.
    QApplication::sendEvent(window, &close);
    QVERIFY(!close.isAccepted());
    QCOMPARE(messageOf(window->getQuestionBox()), QStringLiteral("退出软件前是否保存当前项目？"));
}

// A name that cannot be made is refused before anything is made, and the open project
// stays.
void tst_MainWindowProject::newProjectNameThatCannotBeMade()
{
    const QString path = makeProject(QStringLiteral("kept"));
    // A name starting with a dot is refused with the path error and a cause naming the path.
    QVERIFY(!window->project()->createProject(filePath(QStringLiteral(".yBEX"))));
    QCOMPARE(messageLine(window->getResultBox()), QStringLiteral("路径错误，保存失败！"));
    QCOMPARE(causeOf(window->getResultBox()),
             ProjectFolder::tr("%1：项目名称不能以“.”开头").arg(filePath(QStringLiteral(".yBEX"))));
    // A name of 300 characters is refused as too long.
    QVERIFY(!window->project()->createProject(filePath(QString(300, QLatin1Char('n')))));
    QVERIFY(causeOf(window->getResultBox()).contains(QStringLiteral("名称过长")));
    // Nothing was made for either name, hidden entries included: the folder holds only the open
    // project.
    QCOMPARE(QDir(dirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("kept")});
    QCOMPARE(design().projectPath(), path);
    QCOMPARE(design().pageCount(), 2);
}

// Made in place, the open project's file is replaced by the new design's.
void tst_MainWindowProject::newProjectInPlaceReplacesTheFile()
{
    // Made in place over the open project's file, the new project has one empty page at 480 width,
    // and "Menu" is gone from the file.
    const QString path = makeProject(QStringLiteral("again"));
    QVERIFY(window->project()->saveProXml());
    QVERIFY(readFile(path).contains("<pageName>Menu</pageName>"));
    window->project()->getScreenSizeDlg()->setResolutionText(QStringLiteral("480*272(HHVGA)"));
    QVERIFY(window->project()->createProject(path));
    QCOMPARE(design().projectPath(), path);
    QCOMPARE(design().pageCount(), 1);
    QVERIFY(design().widgets(0).isEmpty());
    const QByteArray file = readFile(path);
    QVERIFY(!file.contains("<pageName>Menu</pageName>"));
    QVERIFY(file.contains("<frameW>480</frameW>"));
}

void tst_MainWindowProject::quitWithoutSavingRestoresImages()
{
    const QString path = makeProject(QStringLiteral("quit"));
    const QString images = filePath(QStringLiteral("quit/tempImages"));
    // The saved state has 0_kept.png containing "a". After the save a new image is added and the
    // saved one deleted.
    QVERIFY(writeFile(images + QLatin1String("/0_kept.png"), "a"));
    QVERIFY(window->project()->saveProXml());
    QVERIFY(writeFile(images + QLatin1String("/1_new.png"), "b"));
    QVERIFY(QFile::remove(images + QLatin1String("/0_kept.png")));

    // Quitting without saving brings the image folder back to its saved state: only 0_kept.png,
    // with its content.
    window->close();
    answerNo(window->getQuestionBox());
    QCOMPARE(folderFiles(images), QStringList {QStringLiteral("0_kept.png")});
    QCOMPARE(readFile(images + QLatin1String("/0_kept.png")), QByteArray("a"));
    Q_UNUSED(path)
}

void tst_MainWindowProject::quitWithoutSavingKeepsImagesWithoutMirror()
{
    makeProject(QStringLiteral("nomirror"));
    const QString images = filePath(QStringLiteral("nomirror/tempImages"));
    QVERIFY(writeFile(images + QLatin1String("/0_only.png"), "a"));
    // With the backUpImages mirror removed, quitting without saving leaves the image folder as it
    // is.
    QVERIFY(QDir(filePath(QStringLiteral("nomirror/backUpImages"))).removeRecursively());
    window->close();
    answerNo(window->getQuestionBox());
    QCOMPARE(folderFiles(images), QStringList {QStringLiteral("0_only.png")});
}

void tst_MainWindowProject::mirrorFollowsTheSave()
{
    makeProject(QStringLiteral("mirror"));
    const QString images = filePath(QStringLiteral("mirror/tempImages"));
    const QString mirror = filePath(QStringLiteral("mirror/backUpImages"));
    QVERIFY(writeFile(images + QLatin1String("/0_a.png"), "a"));
    QVERIFY(writeFile(images + QLatin1String("/1_b.png"), "b"));
    // A subfolder in the image folder is not copied to the mirror. Only plain files are mirrored.
    QVERIFY(QDir(images).mkdir(QStringLiteral("sub")));
    QVERIFY(window->project()->saveProXml());
    QCOMPARE(folderFiles(mirror), (QStringList {"0_a.png", "1_b.png"}));
    QVERIFY(!QDir(mirror + QLatin1String("/sub")).exists());

    // A deletion reaches the mirror at the next save.
    QVERIFY(QFile::remove(images + QLatin1String("/0_a.png")));
    QVERIFY(window->project()->saveProXml());
    QCOMPARE(folderFiles(mirror), QStringList {QStringLiteral("1_b.png")});
    // No staging folders are left beside it.
    QCOMPARE(QDir(filePath(QStringLiteral("mirror")))
                 .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList {"allFile", "backUpImages", "tempFonts", "tempImages", "tempTtf"}));

    // Without an image folder the mirror keeps what it holds.
    QVERIFY(QDir(images).removeRecursively());
    // With no image folder, the copy returns false, the mirror keeps its file, and the image
    // folder is not made again.
    QVERIFY(!window->library()->copyDirFiles(images, mirror));
    QCOMPARE(folderFiles(mirror), QStringList {QStringLiteral("1_b.png")});
    QVERIFY(!QDir(images).exists());
}

void tst_MainWindowProject::rewritesThroughTheWindow()
{
    const QString path = makeProject(QStringLiteral("rewrite"));
    QVERIFY(window->project()->saveProXml());
    design().setBaud(QStringLiteral("115200"));
    // Each rewrite changes only one value in the file, and both must succeed.
    QVERIFY(window->project()->saveBaudToPro());
    design().setBacklight(20);
    QVERIFY(window->project()->saveBlValueToPro());
    const QByteArray rewritten = readFile(path);
    QVERIFY(rewritten.contains("<baud>115200</baud>"));
    QVERIFY(rewritten.contains("<blValue>20</blValue>"));
    // The same as a full save of the design with these values.
    QVERIFY(window->project()->saveProXml());
    QCOMPARE(QString::fromUtf8(readFile(path)), QString::fromUtf8(rewritten));

    // Reading the model type works on the real file. Pointed at a file that does not exist, both
    // the rewrite and the read fail, and no file is made.
    QVERIFY(window->project()->readProModelType());
    design().setProjectPath(filePath(QStringLiteral("rewrite/none.yBEX")));
    QVERIFY(!window->project()->saveBaudToPro());
    QVERIFY(!window->project()->readProModelType());
    QVERIFY(!QFile::exists(design().projectPath()));
    // The real path is put back, so the window refers to the project again for the rest of the
    // test.
    design().setProjectPath(path);
}

// The size dialog's choice is for a new project: accepted and then not used (the file
// dialog cancelled), it leaves the open project's resolution as it is.
void tst_MainWindowProject::resolutionChosenButNotUsedLeavesTheProject()
{
    const QString path = makeProject(QStringLiteral("dpi"));
    window->project()->getScreenSizeDlg()->setResolutionText(QStringLiteral("480*272(HHVGA)"));
    // The dialog's choice was never used for a new project, so the save still writes the 800*480
    // resolution.
    QVERIFY(window->project()->saveProXml());
    QVERIFY(readFile(path).contains("<dpi>800*480(WVGA1)</dpi>"));
    QCOMPARE(design().resolution(), QStringLiteral("800*480(WVGA1)"));
    QCOMPARE(design().frameSize(), QSize(800, 480));
}

void tst_MainWindowProject::loadRulesThroughTheWindow()
{
    QDir().mkpath(filePath(QStringLiteral("hand")));
    QDir().mkpath(filePath(QStringLiteral("hand/tempImages")));
    QVERIFY(writeFile(filePath(QStringLiteral("hand/tempImages/0_a.png")), "a"));
    QVERIFY(writeFile(filePath(QStringLiteral("hand/tempImages/1_b.png")), "b"));
    const QString path = filePath(QStringLiteral("hand/hand.yBEX"));
    // A hand-written file: a timer with id 12, a current page number of 7, and pages with ids 1
    // and 9, only the second named.
    QVERIFY(writeFile(path,
                      "<ui><frame><modelType>1</modelType><frameW>320</frameW>"
                      "<frameH>240</frameH><currentPageNum>7</currentPageNum>"
                      "<dpi>320*240(QVGA3)</dpi></frame>"
                      "<timer timer=\"12\"><timerTime>5</timerTime></timer>"
                      "<page pageid=\"1\"><ClassName ClassName=\"2\"><imageNum>1</imageNum>"
                      "<id>4</id></ClassName></page>"
                      "<page pageid=\"9\"><pageName>Two</pageName>"
                      "<ClassName ClassName=\"3\"><imageNum>2</imageNum></ClassName></page>"
                      "</ui>"));
    newWindow(path);
    QCOMPARE(messageLine(window->getResultBox()), QStringLiteral("导入成功！"));
    // The two image files in tempImages are the project's two pictures.
    QCOMPARE(design().pictures().size(), 2);
    // The pages are numbered 0 and 1 in file order, whatever their ids.
    QCOMPARE(treeTexts(window), (QStringList {"Page-0", "  Img-4", "Page-1(Two)", "  Prog-1"}));
    QCOMPARE(design().currentPage(), 1); // 7 brought into the two pages
    QCOMPARE(design().widgets(0).at(0)->getImageNum(), 1);
    // The library lacks picture 2: the number stays, and the user is told.
    QCOMPARE(design().widgets(1).at(0)->getImageNum(), 2);
    // Widget 1 asks for picture 2. The cause names that number, and the widget keeps it.
    QVERIFY(causeOf(window->getResultBox()).contains(QStringLiteral("（编号2）")));
    QCOMPARE(design().modelType(), 1);
    QCOMPARE(design().frameSize().width(), 320);
    // The size dialog takes the loaded model type and resolution.
    QCOMPARE(window->project()->getScreenSizeDlg()->modelType(), 1);
    QCOMPARE(window->project()->getScreenSizeDlg()->resolutionText(),
             QStringLiteral("320*240(QVGA3)"));
    // Opening the project makes the backUpImages mirror.
    QVERIFY(QDir(filePath(QStringLiteral("hand/backUpImages"))).exists());

    // A file with no page: the project is open, no page is shown.
    QVERIFY(writeFile(path, "<ui><frame><frameW>320</frameW><frameH>240</frameH></frame></ui>"));
    newWindow(path);
    QCOMPARE(messageOf(window->getResultBox()), QStringLiteral("导入成功！"));
    QCOMPARE(design().pageCount(), 0);
    QVERIFY(window->project()->saveProXml()); // no page: nothing written
    QVERIFY(readFile(path).startsWith("<ui><frame>"));
}

// A project copied without its picture folder: the numbers of the pictures it shows stay
// as they were, through the save, and the opening says which pictures are missing.
void tst_MainWindowProject::missingPicturesKeepTheirNumbers()
{
    // Picture numbers 0, 2 and 14 go on page 0's background, the first widget of page 1 and a
    // meter needle. Both picture folders are then deleted.
    const QString path = makeProject(QStringLiteral("pictures"));
    design().page(0)->setPageImageNum(0);
    design().widgets(1).at(0)->setImageNum(2);
    QMyWidget *meter = fixture.addWidget(WidgetType::Meter, 9, 1);
    meter->setMeterPointPicID(0, 14);
    QVERIFY(window->project()->saveProXml());
    const QByteArray saved = readFile(path);
    QVERIFY(QDir(filePath(QStringLiteral("pictures/tempImages"))).removeRecursively());
    QVERIFY(QDir(filePath(QStringLiteral("pictures/backUpImages"))).removeRecursively());

    newWindow(path);
    QMyMessageBox *box = window->getResultBox();
    QCOMPARE(messageLine(box), QStringLiteral("导入成功！"));
    // The cause counts the three missing pictures, lists them as 0, 2, 14 and names the image
    // folder in native form.
    QVERIFY2(causeOf(box).contains(QStringLiteral("3张图片（编号0, 2, 14）")),
             qPrintable(causeOf(box)));
    QVERIFY(causeOf(box).contains(
        QDir::toNativeSeparators(filePath(QStringLiteral("pictures/tempImages")))));
    QCOMPARE(design().page(0)->pageImageNum(), 0);
    QCOMPARE(design().widgets(1).at(0)->getImageNum(), 2);
    // A painted meter keeps its needle's picture too.
    design().widgets(1).last()->grab();
    QCOMPARE(design().widgets(1).last()->getMeterPointPicID(0), 14);
    QVERIFY(window->project()->saveProXml());
    const QByteArray again = readFile(path);
    // Each value is in the first save and in the save after reopening. The needle with index 0 is
    // written as an element ending in 1.
    for (const QByteArray &reference :
         {QByteArray("<pageImageNum pageImageNum=\"0\"/>"), QByteArray("<imageNum>2</imageNum>"),
          QByteArray("<ybexItemMeterPointPicID1>14</ybexItemMeterPointPicID1>")}) {
        QVERIFY(saved.contains(reference));
        QVERIFY2(again.contains(reference), reference.constData());
    }

    // With the pictures in the library the opening says nothing more.
    QVERIFY(QDir().mkpath(filePath(QStringLiteral("pictures/tempImages"))));
    // Files "0_p.png" to "14_p.png" cover every number used, so the message is the plain success
    // text with no cause below it.
    for (int i = 0; i <= 14; ++i)
        QVERIFY(writeFile(filePath(QStringLiteral("pictures/tempImages/%1_p.png").arg(i)), "p"));
    newWindow(path);
    QCOMPARE(messageOf(window->getResultBox()), QStringLiteral("导入成功！"));
}

void tst_MainWindowProject::windowFreesItsPages()
{
    makeProject(QStringLiteral("freed"));
    QCOMPARE(design().pageCount(), 2);
    // QPointer becomes null when its object is destroyed. After the reset, both the document and a
    // widget from page 1 must be gone.
    const QPointer<DesignDocument> document = &design();
    const QPointer<QMyWidget> widget = design().widgets(1).at(0);
    fixture.reset();
    window = nullptr;
    QVERIFY(!document);
    QVERIFY(!widget);
    // A new window, so cleanup has a window to reset.
    newWindow();
}

// Polishing by the style sheet is costly and a design may hold thousands of widgets: those
// of the pages not shown are polished when their page shows, at start-up as in a shown
// window.
void tst_MainWindowProject::pagesNotShownWaitToBePolished()
{
    const QString path = makeProject(QStringLiteral("polish"));
    QVERIFY(window->project()->saveProXml());
    // Opened at start-up and not shown, opened at start-up and shown, opened when shown.
    for (int way = 0; way < 3; ++way) {
        newWindow(path);
        // Ways 1 and 2 show the window. Way 2 also opens the project again while the window is
        // shown.
        if (way > 0)
            QVERIFY(fixture.show());
        if (way == 2) {
            // The loaded pages are added without being shown; the saved one shows once.
            QSignalSpy shown(&design(), &DesignDocument::currentPageChanged);
            // Opening again in the shown window must emit currentPageChanged once, for the saved
            // page 1, not once per loaded page.
            QVERIFY(window->project()->openProject(path));
            QCOMPARE(shown.count(), 1);
        }
        // Pending events are delivered, so any polish still queued would have run before the
        // checks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(design().currentPage(), 1);
        QTreeWidget *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
        QMyWidget *other = design().widgets(0).at(0);
        QVERIFY(other->isHidden());
        // The hidden page 0 label must not be polished yet. On failure the message gives the way
        // number.
        QVERIFY2(!other->testAttribute(Qt::WA_WState_Polished), qPrintable(QString::number(way)));
        for (QMyWidget *w : design().widgets(1)) {
            QVERIFY(!w->isHidden());
            QVERIFY(w->testAttribute(Qt::WA_WState_Polished));
        }
        // Clicking page 0 in the tree shows it, and its label is then polished.
        window->pages()->on_treeWidget_itemClicked(tree->topLevelItem(0), 0);
        QCOMPARE(design().currentPage(), 0);
        QVERIFY(!other->isHidden());
        QVERIFY(other->testAttribute(Qt::WA_WState_Polished));
    }
}

// A design of many pages closes at once: the tree's current item does not move along item
// by item as the pages go.
void tst_MainWindowProject::closingTakesThePageTreeAtOnce()
{
    makeProject(QStringLiteral("close"));
    // Five pages more than the two of makeProject, so seven pages are cleared.
    for (int i = 0; i < 5; ++i)
        window->pages()->addPage();
    QTreeWidget *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    window->pages()->on_treeWidget_itemClicked(tree->topLevelItem(0), 0);
    tree->setCurrentItem(tree->topLevelItem(0));
    QSignalSpy moved(tree, &QTreeWidget::currentItemChanged);
    window->pages()->clearAllPages();
    QCOMPARE(tree->topLevelItemCount(), 0);
    // Clearing may move the tree's current item at most once, not once for each of the seven
    // pages.
    QVERIFY2(moved.count() <= 1, qPrintable(QString::number(moved.count())));
}

void tst_MainWindowProject::driverRoundTrip()
{
    const QString path = makeProject(QStringLiteral("drive"));
    QVERIFY(window->project()->saveProXml());
    // The driver program is looked for in a driver folder beside the test binary.
    const QString driver =
        QCoreApplication::applicationDirPath() + QStringLiteral("/driver/ybexdriver");
    const QString out = filePath(QStringLiteral("copy/sub/copy.yBEX"));
    // Writing into "copy/sub", which does not exist yet, must make the folders and tempImages
    // beside the copy.
    QCOMPARE(QProcess::execute(driver, {QStringLiteral("roundtrip"), path, out}), 0);
    QVERIFY(QDir(filePath(QStringLiteral("copy/sub/tempImages"))).exists());
    const QString again = filePath(QStringLiteral("again/again.yBEX"));
    // A second round trip from the copy must give the same text, so reading and writing agree.
    QCOMPARE(QProcess::execute(driver, {QStringLiteral("roundtrip"), out, again}), 0);
    QCOMPARE(QString::fromUtf8(readFile(again)), QString::fromUtf8(readFile(out)));

    // Each rewrite must exit with 0 and leave the new value in the file: 57600 for baud, 33 for
    // backlight.
    QCOMPARE(QProcess::execute(
                 driver,
                 {QStringLiteral("rewrite"), QStringLiteral("baud"), out, QStringLiteral("57600")}),
             0);
    QCOMPARE(
        QProcess::execute(
            driver, {QStringLiteral("rewrite"), QStringLiteral("bl"), out, QStringLiteral("33")}),
        0);
    QByteArray rewritten = readFile(out);
    QVERIFY(rewritten.contains("<baud>57600</baud>"));
    QVERIFY(rewritten.contains("<blValue>33</blValue>"));

    // A value edited by hand into a CDATA section is rewritten too.
    QVERIFY(
        writeFile(out, rewritten.replace("<baud>57600</baud>", "<baud><![CDATA[9600]]></baud>")));
    QCOMPARE(QProcess::execute(driver,
                               {QStringLiteral("rewrite"), QStringLiteral("baud"), out,
                                QStringLiteral("115200")}),
             0);
    QVERIFY(readFile(out).contains("<baud><![CDATA[115200]]></baud>"));
}

void tst_MainWindowProject::driverFailures_data()
{
    // args are passed to the driver as given. The .yBEX names are relative to the working
    // directory, where the test writes its input files.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("no arguments") << QStringList() << "usage";
    QTest::newRow("malformed input")
        << QStringList {"roundtrip", "bad.yBEX", "out.yBEX"} << "cannot read";
    QTest::newRow("missing input")
        << QStringList {"roundtrip", "none.yBEX", "out.yBEX"} << "cannot read";
    QTest::newRow("missing project")
        << QStringList {"rewrite", "baud", "none.yBEX", "1"} << "no such project file";
    QTest::newRow("backlight not a number")
        << QStringList {"rewrite", "bl", "bad.yBEX", "x"} << "whole number";
    QTest::newRow("rewrite malformed")
        << QStringList {"rewrite", "baud", "bad.yBEX", "1"} << "cannot read";
    QTest::newRow("unknown setting")
        << QStringList {"rewrite", "speed", "bad.yBEX", "1"} << "usage";
    QTest::newRow("no project") << QStringList {"roundtrip", "plain.yBEX", "out.yBEX"}
                                << "cannot read plain.yBEX";
    // The window writes nothing for a design without pages; the driver says so.
    QTest::newRow("design without pages")
        << QStringList {"roundtrip", "nopage.yBEX", "out.yBEX"} << "holds no page";
    // A value among other markup is not replaced while the rewrite reports success.
    QTest::newRow("rewrite among a comment")
        << QStringList {"rewrite", "baud", "noted.yBEX", "115200"} << "元素baud";
    // Nor is one that has no element to hold it.
    QTest::newRow("rewrite without the element")
        << QStringList {"rewrite", "bl", "nopage.yBEX", "5"} << "frame里没有元素blValue";
    // A file that opens as no project takes no value, not even the one a new design has.
    const QString noProject = QStringLiteral("：这不是项目文件，没有宽和高都大于0的frame");
    // Files that are not projects, and frames with a namespace prefix, are refused with the same
    // cause after the file name.
    QTest::newRow("rewrite of no project")
        << QStringList {"rewrite", "baud", "plain.yBEX", "115200"} << "plain.yBEX" + noProject;
    QTest::newRow("backlight rewrite of no project")
        << QStringList {"rewrite", "bl", "plain.yBEX", "20"} << "plain.yBEX" + noProject;
    QTest::newRow("rewrite of a prefixed frame")
        << QStringList {"rewrite", "baud", "prefixed.yBEX", "115200"}
        << "prefixed.yBEX" + noProject;
    QTest::newRow("backlight rewrite of a prefixed frame")
        << QStringList {"rewrite", "bl", "prefixed.yBEX", "20"} << "prefixed.yBEX" + noProject;
}

void tst_MainWindowProject::driverFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    // The input files are written to the working directory. A started QProcess uses the same
    // directory, so the relative names in the rows find them.
    QVERIFY(writeFile(QStringLiteral("bad.yBEX"), "<ui>"));
    QVERIFY(writeFile(QStringLiteral("plain.yBEX"), "<?xml version=\"1.0\"?><ui/>"));
    const QByteArray nopage = "<ui><frame><frameW>80</frameW><frameH>40</frameH></frame></ui>";
    QVERIFY(writeFile(QStringLiteral("nopage.yBEX"), nopage));
    const QByteArray noted = "<ui><frame><frameW>80</frameW><frameH>40</frameH>"
                             "<baud><!--x-->9600</baud></frame><page/></ui>";
    QVERIFY(writeFile(QStringLiteral("noted.yBEX"), noted));
    const QByteArray prefixed = "<ui><x:frame xmlns:x=\"urn:x\"><frameW>80</frameW><frameH>40"
                                "</frameH><baud>1</baud><blValue>3</blValue></x:frame></ui>";
    QVERIFY(writeFile(QStringLiteral("prefixed.yBEX"), prefixed));
    QProcess driver;
    driver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/driver/ybexdriver"),
                 args);
    // Allows the driver up to 60 seconds.
    QVERIFY(driver.waitForFinished(60000));
    QVERIFY(driver.exitCode() != 0);
    const QString err = QString::fromUtf8(driver.readAllStandardError());
    QVERIFY2(err.contains(error), qPrintable(error));
    // Each path said once in the driver's own line.
    const QStringList lines = err.split(QLatin1Char('\n')).filter(QStringLiteral("ybexdriver: "));
    for (const QString &line : lines) {
        for (const QString &arg : qAsConst(args)) {
            if (arg.endsWith(QLatin1String(".yBEX")))
                QVERIFY2(line.count(arg) <= 1, qPrintable(line));
        }
    }
    // No failure changed an input file, and no row made "none.yBEX" or "out.yBEX".
    QCOMPARE(readFile(QStringLiteral("bad.yBEX")), QByteArray("<ui>"));
    QCOMPARE(readFile(QStringLiteral("noted.yBEX")), noted);
    QCOMPARE(readFile(QStringLiteral("nopage.yBEX")), nopage);
    QCOMPARE(readFile(QStringLiteral("plain.yBEX")), QByteArray("<?xml version=\"1.0\"?><ui/>"));
    QCOMPARE(readFile(QStringLiteral("prefixed.yBEX")), prefixed);
    QVERIFY(!QFile::exists(QStringLiteral("none.yBEX")));
    QVERIFY(!QFile::exists(QStringLiteral("out.yBEX")));
}

void tst_MainWindowProject::driverWritesThatCannotFinish_data()
{
    QTest::addColumn<QStringList>("args");
    // "in" and "out" stand for copies of a saved project larger than 5000 bytes, replaced by full
    // paths in the test.
    QTest::newRow("roundtrip") << QStringList {"roundtrip", "in.yBEX", "out.yBEX"};
    QTest::newRow("baud rewrite") << QStringList {"rewrite", "baud", "out.yBEX", "57600"};
    QTest::newRow("backlight rewrite") << QStringList {"rewrite", "bl", "out.yBEX", "33"};
}

// The driver's saves in a process whose files cannot grow past 4 KB: a nonzero exit with
// the cause, and the old file as it was.
void tst_MainWindowProject::driverWritesThatCannotFinish()
{
    QFETCH(QStringList, args);
    const QString path = makeProject(QStringLiteral("big"));
    QVERIFY(window->project()->saveProXml());
    const QString in = filePath(QStringLiteral("in.yBEX"));
    const QString out = filePath(QStringLiteral("out.yBEX"));
    // Two copies of the same saved project, so the round trip reads one and writes over the other,
    // and each rewrite changes the output in place.
    QVERIFY(QFile::copy(path, in));
    QVERIFY(QFile::copy(path, out));
    const QByteArray before = readFile(out);
    QVERIFY(before.size() > 5000);
    // Only whole arguments match the anchored pattern, with \1 keeping in or out: "out.yBEX"
    // becomes "<dir>/out.yBEX", and "57600" stays as it is.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^(in|out)\\.yBEX$")),
                          dirPath + QStringLiteral("/\\1.yBEX"));

    // Per the comment above, the driver runs with a file-size limit of 4096 bytes, smaller than
    // the over-5000-byte file it must write.
    LimitedProcess driver(4096);
    driver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/driver/ybexdriver"),
                 args);
    QVERIFY(driver.waitForFinished(60000));
    const QString err = QString::fromUtf8(driver.readAllStandardError());
    // A nonzero exit, with the driver's error output printed if the check fails.
    QVERIFY2(driver.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(out + QStringLiteral("：文件超过了系统允许的大小")), qPrintable(err));
    QVERIFY(readFile(out) == before);
}

// QTEST_MAIN makes the application object and runs every private slot of the class as a test, in
// declaration order.
QTEST_MAIN(tst_MainWindowProject)
#include "tst_mainwindowproject.moc"
