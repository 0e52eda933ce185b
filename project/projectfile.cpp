#include "projectfile.h"

#include "bootparam.h"
#include "checkedsavefile.h"
#include "designdocument.h"
#include "eventinfo.h"
#include "markupbounddevice.h"
#include "pageparam.h"
#include "projectfolder.h"
#include "projectkeys.h"
#include "projectmarkupscanner.h"
#include "projectxmlwriter.h"
#include "qmywidget.h"
#include "timerparam.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <limits>

using namespace ProjectKeys;

namespace {

constexpr int TimerCount = DesignDocument::TimerCount;
constexpr int SlotCount = EventHolder::SlotCount;

// ---- rewriting ----

// The encoding the declaration names; UTF-8 when it names none.
QByteArray declaredEncoding(const QByteArray &content)
{
    if (!content.startsWith("<?xml"))
        return QByteArrayLiteral("UTF-8");
    const int close = content.indexOf("?>");
    const QByteArray declaration = content.left(close < 0 ? 0 : close);
    int at = declaration.indexOf("encoding");
    if (at < 0)
        return QByteArrayLiteral("UTF-8");
    at = declaration.indexOf('=', at);
    int quote = at;
    while (quote >= 0 && quote < declaration.size() && declaration.at(quote) != '"'
           && declaration.at(quote) != '\'')
        ++quote;
    if (at < 0 || quote >= declaration.size())
        return QByteArrayLiteral("UTF-8");
    const int end = declaration.indexOf(declaration.at(quote), quote + 1);
    return end < 0 ? QByteArrayLiteral("UTF-8") : declaration.mid(quote + 1, end - quote - 1);
}

struct Splice
{
    int begin;
    int end;
    QByteArray bytes;
};

// The text a load takes from an element: all of its character data, that of the elements
// inside it included. False when the bytes are no element of their own.
bool characterData(const QByteArray &element, QString *text)
{
    QXmlStreamReader reader(element);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            *text += reader.text();
    }
    return !reader.hasError();
}

// A named element directly under a root `frame` between its start and end tags.
struct Target
{
    int tagBegin = -1; // the start tag, or the whole of <name/>
    int contentBegin = -1;
    int contentEnd = -1; // -1 for <name/>
    int elementEnd = -1;
    int cdata = 0; // CDATA sections among its content
    int text = 0; // runs of text among its content
    bool markup = false; // comments, processing instructions or elements inside
};

// How one element comes to hold the new value as its whole text, where the load will
// read it: nothing when it holds it already; its character data replaced when that is
// all it holds; a lone CDATA section keeps its markup. False, with the element named,
// when other markup inside it would have to go.
bool spliceFor(const QByteArray &content, const Target &target, const QByteArray &name,
               const QString &value, QVector<Splice> *splices, QString *refusal)
{
    QString current;
    if (characterData(content.mid(target.tagBegin, target.elementEnd - target.tagBegin), &current)
        && current == value)
        return true;
    if (target.markup) {
        *refusal = ProjectFile::tr("第%1行的元素%2里除了值还有注释、处理指令或元素，"
                                   "改写会丢掉它们，文件未改动。")
                       .arg(ProjectMarkupScanner(content).lineOf(target.tagBegin))
                       .arg(QString::fromUtf8(name));
        return false;
    }
    const QByteArray escaped = ProjectXmlWriter::escaped(value, false).toUtf8();
    if (target.contentEnd < 0) {
        // <name/> becomes <name>value</name>; whatever the tag holds before "/>" stays.
        splices->append(
            {target.contentBegin - 2, target.contentBegin, '>' + escaped + "</" + name + '>'});
        return true;
    }
    // A line end in a CDATA section is read as a line feed, and "]]>" would close it.
    if (target.cdata == 1 && target.text == 0 && !value.contains(QLatin1Char('\r'))
        && !value.contains(QLatin1String("]]>"))) {
        constexpr int Opener = 9; // <![CDATA[
        splices->append({target.contentBegin + Opener, target.contentEnd - 3, value.toUtf8()});
        return true;
    }
    splices->append({target.contentBegin, target.contentEnd, escaped});
    return true;
}

// What makes each named element directly under a root `frame` hold its new value, and the
// names found there. False, with the reason, when one of them cannot be rewritten without
// losing more than its value.
bool frameTextSplices(const QByteArray &content, const QHash<QByteArray, QString> &values,
                      QVector<Splice> *splices, QSet<QByteArray> *found, QString *refusal)
{
    ProjectMarkupScanner scanner(content);
    QVector<QByteArray> open;
    Target target;
    QByteArray targetName;
    QString targetValue;
    bool inTarget = false;
    for (ProjectMarkupScanner::Token t = scanner.next();
         t.kind != ProjectMarkupScanner::End && t.kind != ProjectMarkupScanner::Malformed;
         t = scanner.next()) {
        const int depth = open.size();
        const bool inside = inTarget && depth == 3;
        switch (t.kind) {
        case ProjectMarkupScanner::Text:
            if (inside)
                ++target.text;
            break;
        case ProjectMarkupScanner::Other:
            if (inside) {
                if (ProjectMarkupScanner::startsAt(content, t.begin, "<![CDATA["))
                    ++target.cdata;
                else
                    target.markup = true;
            }
            break;
        case ProjectMarkupScanner::StartTag:
        case ProjectMarkupScanner::EmptyTag: {
            if (inside)
                target.markup = true;
            const QByteArray name = scanner.name(t);
            const auto value =
                depth == 2 && open.at(1) == "frame" ? values.constFind(name) : values.constEnd();
            if (value != values.constEnd()) {
                found->insert(name);
                target = Target();
                target.tagBegin = t.begin;
                target.contentBegin = t.end;
                target.elementEnd = t.end;
                targetName = name;
                targetValue = value.value();
                if (t.kind == ProjectMarkupScanner::EmptyTag) {
                    if (!spliceFor(content, target, name, targetValue, splices, refusal))
                        return false;
                } else {
                    inTarget = true;
                }
            }
            if (t.kind == ProjectMarkupScanner::StartTag)
                open.append(name);
            break;
        }
        case ProjectMarkupScanner::EndTag:
            if (!open.isEmpty())
                open.removeLast();
            if (inTarget && open.size() == 2) {
                inTarget = false;
                target.contentEnd = t.begin;
                target.elementEnd = t.end;
                if (!spliceFor(content, target, targetName, targetValue, splices, refusal))
                    return false;
            }
            break;
        default:
            break;
        }
    }
    return true;
}

// What a program just started takes, on opening a file, for each frame element the file
// lacks: the values of a new design.
ProjectFile::Elements absentFrameValues()
{
    const DesignDocument fresh;
    ProjectFile::Elements elements = ProjectFile::bootElements(fresh.boot());
    elements.append(qMakePair(QStringLiteral("baud"), fresh.baud()));
    elements.append(qMakePair(QStringLiteral("blValue"), QString::number(fresh.backlight())));
    return elements;
}

QString notAProjectMessage(const QString &path)
{
    return ProjectFile::tr("%1：这不是项目文件，没有宽和高都大于0的frame").arg(path);
}

QString tooLargeMessage(const QString &path, qint64 maxBytes = ProjectFile::MaxFileSize)
{
    return ProjectFile::tr("%1：文件超过%2MB，项目文件最大%2MB")
        .arg(path, QString::number(maxBytes >> 20));
}

// A file that may be read as a project: a regular file of at most the largest size.
bool isReadable(const QString &path, QString *error)
{
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        if (error)
            *error = ProjectFile::tr("%1：文件不存在").arg(path);
        return false;
    }
    if (info.isDir()) {
        if (error)
            *error = ProjectFile::tr("%1：这是一个文件夹").arg(path);
        return false;
    }
    // A pipe would wait for a writer and a device never ends.
    if (!info.isFile()) {
        if (error)
            *error = ProjectFile::tr("%1：这不是普通文件").arg(path);
        return false;
    }
    if (info.size() > ProjectFile::MaxFileSize) {
        if (error)
            *error = tooLargeMessage(path);
        return false;
    }
    return true;
}

bool readWholeFile(const QString &path, QByteArray *content, QString *error)
{
    if (!isReadable(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = CheckedSaveFile::failureLine(path, file.errorString());
        return false;
    }
    *content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = CheckedSaveFile::failureLine(path, file.errorString());
        return false;
    }
    // The file may have grown since it was looked at.
    if (content->size() > ProjectFile::MaxFileSize) {
        content->clear();
        if (error)
            *error = tooLargeMessage(path);
        return false;
    }
    return true;
}

// ---- writing ----

void writeEventBlock(ProjectXmlWriter &xml, const EventHolder &holder)
{
    static const QString paramKeys[EventInfo::ParamCount] = {
        QStringLiteral("EventParam0"),  QStringLiteral("EventParam1"),
        QStringLiteral("EventParam2"),  QStringLiteral("EventParam3"),
        QStringLiteral("EventParam4"),  QStringLiteral("EventParam5"),
        QStringLiteral("EventParam6"),  QStringLiteral("EventParam7"),
        QStringLiteral("EventParam8"),  QStringLiteral("EventParam9"),
        QStringLiteral("EventParam10"), QStringLiteral("EventParam11"),
        QStringLiteral("EventParam12"), QStringLiteral("EventParam13"),
        QStringLiteral("EventParam14"), QStringLiteral("EventParam15"),
        QStringLiteral("EventParam16"), QStringLiteral("EventParam17"),
        QStringLiteral("EventParam18"), QStringLiteral("EventParam19"),
    };
    const QList<EventInfo> events = holder.events();
    for (const EventInfo &event : events) {
        if (xml.failed())
            return;
        xml.beginElement(QStringLiteral("EventName"), QStringLiteral("EventName"),
                         QString::number(event.type()));
        xml.textElement(QStringLiteral("EventType"), event.type());
        xml.textElement(QStringLiteral("UserType"), event.userType());
        for (int i = 0; i < EventInfo::ParamCount; ++i)
            xml.textElement(paramKeys[i], event.param(i));
        xml.endElement();
    }
    // Hand-written code is kept even by a holder without events.
    bool slotsUsed = !events.isEmpty();
    for (int key = 0; key < SlotCount && !slotsUsed; ++key)
        slotsUsed = holder.status(key) != 0 || !holder.text(key).isEmpty();
    if (!slotsUsed)
        return;
    xml.beginElement(QStringLiteral("EventContent"), QStringLiteral("EventContent"),
                     QStringLiteral("EventContent"));
    for (int key = 0; key < SlotCount; ++key) {
        xml.textElement(QStringLiteral("EventStatus%1").arg(key), holder.status(key));
        xml.textElement(QStringLiteral("EventText%1").arg(key), holder.text(key));
    }
    xml.endElement();
}

struct WidgetFileKey
{
    QString key;
    QByteArray name;
    bool isText;
};

// The widget keys with their names in UTF-8; which are texts is the same for every widget.
const QVector<WidgetFileKey> &widgetFileKeys(const QMyWidget *sample)
{
    static const QVector<WidgetFileKey> keys = [sample] {
        QVector<WidgetFileKey> k;
        for (const QString &key : QMyWidget::fileKeys()) {
            bool isInt = false;
            sample->intValue(key, &isInt);
            k.append({key, key.toUtf8(), !isInt});
        }
        return k;
    }();
    return keys;
}

void writeWidget(ProjectXmlWriter &xml, const QMyWidget *widget)
{
    xml.beginElement(QStringLiteral("ClassName"), QStringLiteral("ClassName"),
                     QString::number(widgetTypeCode(widget->getType())));
    for (const WidgetFileKey &key : widgetFileKeys(widget)) {
        if (key.isText)
            xml.textElement(key.name, widget->fileValue(key.key));
        else
            xml.textElement(key.name, widget->intValue(key.key));
    }
    writeEventBlock(xml, widget->eventHolder());
    xml.endElement();
}

} // namespace

void ProjectFile::writeDesign(ProjectXmlWriter &xml, const DesignDocument &design)
{
    xml.beginElement(QStringLiteral("ui"));

    xml.beginElement(QStringLiteral("frame"), QStringLiteral("frame"), QStringLiteral("frame"));
    xml.textElement(QStringLiteral("frameW"), design.frameSize().width());
    xml.textElement(QStringLiteral("frameH"), design.frameSize().height());
    xml.textElement(QStringLiteral("screenType"), design.screenType());
    xml.textElement(QStringLiteral("modelType"), design.modelType());
    xml.textElement(QStringLiteral("dpi"), design.resolution());
    xml.textElement(QStringLiteral("baud"), design.baud());
    xml.textElement(QStringLiteral("blValue"), design.backlight());
    xml.textElement(QStringLiteral("currentPageNum"), design.currentPage());
    for (const auto &element : bootElements(design.boot()))
        xml.textElement(element.first, element.second);
    xml.endElement();

    for (int i = 0; i < TimerCount; ++i) {
        const TimerParam *timer = design.timer(i);
        // A timer is the one at its place, whatever number its record holds.
        xml.beginElement(QStringLiteral("timer"), QStringLiteral("timer"), QString::number(i));
        for (const TimerKey &key : timerKeys)
            xml.textElement(QLatin1String(key.name),
                            key.get == &TimerParam::timerID ? i : (timer->*key.get)());
        writeEventBlock(xml, timer->eventHolder());
        xml.endElement();
    }

    for (int i = 0; i < design.pageCount(); ++i) {
        const PageParam *page = design.page(i);
        xml.beginElement(QStringLiteral("page"), QStringLiteral("pageid"), QString::number(i + 1));
        for (const PageKey &key : pageLookKeys)
            xml.attributeElement(QLatin1String(key.name), (page->*key.get)());
        for (const PageKey &key : pageAnimKeys)
            xml.textElement(QLatin1String(key.name), (page->*key.get)());
        xml.textElement(QStringLiteral("pageName"), page->pageName());
        writeEventBlock(xml, page->eventHolder());
        for (const QMyWidget *widget : design.widgets(i)) {
            // What cannot be written whole is not written on.
            if (xml.failed())
                return;
            writeWidget(xml, widget);
        }
        xml.endElement();
    }

    xml.endElement();
}

QByteArray ProjectFile::serialize(const DesignDocument &design)
{
    ProjectXmlWriter xml;
    int widgetCount = 0;
    for (int i = 0; i < design.pageCount(); ++i)
        widgetCount += design.widgets(i).size();
    // About 20 KB per widget; one allocation instead of many regrowths.
    xml.reserve(int(qMin<qint64>((64 << 10) + qint64(widgetCount) * 21000, 1 << 30)));
    writeDesign(xml, design);
    return xml.data();
}

bool ProjectFile::save(const QString &path, const DesignDocument &design, QString *error,
                       qint64 maxBytes)
{
    if (!isWritable(path, error))
        return false;
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.failure();
        return false;
    }
    // Written in pieces into the new file, which replaces the old one only when complete.
    ProjectXmlWriter xml(&file);
    xml.setLimit(maxBytes);
    writeDesign(xml, design);
    if (!xml.finish())
        file.cancelWriting();
    if (!file.commitWhole()) {
        if (error)
            *error = xml.overLimit() ? tooLargeMessage(path, maxBytes) : file.failure();
        return false;
    }
    return true;
}

bool ProjectFile::isWritable(const QString &path, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = tr("没有项目文件");
        return false;
    }
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        if (error)
            *error = tr("%1：文件夹不存在").arg(path);
        return false;
    }
    if (info.isDir()) {
        if (error)
            *error = tr("%1：这是一个文件夹").arg(path);
        return false;
    }
    // A file without write permission is protected, also from a user who could
    // override the permission.
    const QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & writeBits))) {
        if (error)
            *error = tr("%1：文件写保护").arg(path);
        return false;
    }
    return true;
}

bool ProjectFile::isPathError(const QString &path, bool inPlace)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir() || info.isDir())
        return true;
    if (inPlace && !info.isFile())
        return true;
    return ProjectFolder::isNameTooLong(info.fileName());
}

bool ProjectFile::writeFile(const QString &path, const QByteArray &content, QString *error)
{
    if (!isWritable(path, error))
        return false;
    return CheckedSaveFile::writeWhole(path, content, error);
}

bool ProjectFile::read(const QString &path)
{
    m_valid = false;
    m_content.clear();
    if (!isReadable(path, &m_error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = CheckedSaveFile::failureLine(path, file.errorString());
        return false;
    }
    return readFrom(&file, path, MaxFileSize);
}

bool ProjectFile::readProject(const QString &path)
{
    if (!read(path))
        return false;
    if (!hasUsableFrame()) {
        m_valid = false;
        m_content.clear();
        m_error = notAProjectMessage(path);
        return false;
    }
    return true;
}

bool ProjectFile::setContent(const QByteArray &content)
{
    m_content.clear();
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(&buffer, QString(), std::numeric_limits<qint64>::max());
}

bool ProjectFile::readFrom(QIODevice *device, const QString &path, qint64 maxBytes)
{
    ProjectDocument document;
    m_valid = document.read(device, m_content, maxBytes);
    if (m_valid) {
        m_error.clear();
        return true;
    }
    m_content.clear();
    if (document.tooLarge())
        m_error = tooLargeMessage(path);
    else if (path.isEmpty())
        m_error = document.errorString();
    else
        m_error = CheckedSaveFile::failureLine(path, document.errorString());
    return false;
}

bool ProjectFile::modelType(int *series) const
{
    return m_valid && m_content.modelType(series);
}

bool ProjectFile::hasUsableFrame() const
{
    return m_valid && m_content.hasUsableFrame();
}

void ProjectFile::load(DesignDocument &design, QWidget *widgetParent)
{
    if (m_valid)
        m_content.apply(design, widgetParent);
}

bool ProjectFile::rewriteFrameElements(const QString &path, const Elements &values, QString *error,
                                       qint64 maxBytes)
{
    QByteArray content;
    if (!readWholeFile(path, &content, error))
        return false;
    if (!isWritable(path, error))
        return false;
    {
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        ProjectDocument check;
        ProjectContent frames(ProjectContent::Scope::Frames);
        if (!check.read(&buffer, frames, MaxFileSize)) {
            if (error)
                *error = CheckedSaveFile::failureLine(path, check.errorString());
            return false;
        }
        // A file that does not open as a project is none, whatever elements it holds: no
        // rewrite may report a value written to it.
        if (!frames.hasUsableFrame()) {
            if (error)
                *error = notAProjectMessage(path);
            return false;
        }
    }
    // The file is changed where its values stand and kept byte for byte everywhere else,
    // which takes a file in UTF-8 that says so; the read above refused document types,
    // whose entities could add elements the tags do not show.
    const bool utf8 =
        MarkupBoundDevice::unicodeUnit(QString::fromLatin1(declaredEncoding(content))) == 1;
    const bool wide = MarkupBoundDevice::wideEncoding(content).unit != 0;
    bool malformed = false;
    ProjectMarkupScanner scanner(content);
    for (auto t = scanner.next(); t.kind != ProjectMarkupScanner::End && !malformed;
         t = scanner.next())
        malformed = t.kind == ProjectMarkupScanner::Malformed;
    if (wide || malformed || !utf8) {
        if (error)
            *error = tr("%1：无法在保留文件其余内容的情况下改写这个文件").arg(path);
        return false;
    }

    // The text the load will read: what the file can hold of the value.
    QHash<QByteArray, QString> byName;
    for (const auto &value : values)
        byName.insert(value.first.toUtf8(), ProjectXmlWriter::cleanText(value.second));
    QVector<Splice> splices;
    QSet<QByteArray> found;
    QString refusal;
    if (!frameTextSplices(content, byName, &splices, &found, &refusal)) {
        if (error)
            *error = CheckedSaveFile::failureLine(path, refusal);
        return false;
    }
    // Without its element the file opens with what a new design has; any other value would
    // be lost while the caller is told it is in the file.
    QHash<QString, QString> opened;
    for (const auto &value : absentFrameValues())
        opened.insert(value.first, value.second);
    for (const auto &value : values) {
        const QByteArray name = value.first.toUtf8();
        if (found.contains(name))
            continue;
        const auto absent = opened.constFind(value.first);
        if (absent == opened.constEnd() || *absent != byName.value(name)) {
            if (error)
                *error = CheckedSaveFile::failureLine(
                    path, tr("frame里没有元素%1，改写无处可写，文件未改动。").arg(value.first));
            return false;
        }
    }
    QByteArray out;
    out.reserve(content.size() + 64);
    int at = 0;
    for (const Splice &s : splices) {
        out.append(content.constData() + at, s.begin - at);
        out += s.bytes;
        at = s.end;
    }
    out.append(content.constData() + at, content.size() - at);
    if (out == content)
        return true;
    // A longer value could take the file past what may be read.
    if (out.size() > maxBytes) {
        if (error)
            *error = tooLargeMessage(path, maxBytes);
        return false;
    }
    return writeFile(path, out, error);
}

ProjectFile::Elements ProjectFile::bootElements(const BootParam &boot)
{
    Elements elements;
    for (const BootKey &key : bootKeys)
        elements.append(qMakePair(QString::fromLatin1(key.name), QString::number(key.get(boot))));
    return elements;
}
