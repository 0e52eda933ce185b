/*
 * Emulates a display module on the master side of a pseudo-terminal. A background thread reads
 * small chunks and passes them to handle(). Outside a batch, handle() splits the input into text
 * commands at line ends; inside a batch, handleBatch() takes one YModem item per call. Every reply
 * goes through answer(), which delays it by the emulated line and processing time, and
 * acknowledgements first pass through acknowledgement(), which can garble them or put noise before
 * them. What the test reads back (commands, files, counters, timing) sits under m_mutex, while the
 * atomic flags carry stop, unplug, hold, release and silence between the test thread and the
 * module thread.
 */
#include "simulatedmodule.h"

#include "ptypair.h"
#include "ymodemframe.h"

#include <QMutexLocker>

using namespace std::chrono;

namespace {

constexpr char Can = 0x18;

} // namespace

SimulatedModule::SimulatedModule(const Options &options)
    : m_options(options)
    , m_pty(std::make_unique<PtyPair>())
{
    // Ten bit times per byte. At 115200 baud that is 10e9 / 115200 ≈ 86806 ns per byte; with baud
    // 0 the time stays zero and the line is instant.
    if (m_options.baud > 0)
        m_byteTime =
            duration_cast<Clock::duration>(nanoseconds(10LL * 1000000000LL / m_options.baud));
    // Without a valid pty no thread starts, so m_thread stays unjoinable and the destructor skips
    // the join.
    if (m_pty->isValid())
        m_thread = std::thread([this] { run(); });
}

SimulatedModule::~SimulatedModule()
{
    // Set before the join so that run(), the batch loop, hold() and sendReports() all leave at
    // their next check. A sleep already under way in answer() still runs to its end.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool SimulatedModule::isValid() const
{
    return m_pty->isValid();
}

QString SimulatedModule::portPath() const
{
    return m_pty->slavePath();
}

void SimulatedModule::unplug()
{
    // run() closes the pty at its next turn; the batch loop, hold() and sendReports() stop early.
    m_unplug = true;
}

bool SimulatedModule::isHolding() const
{
    return m_holding;
}

void SimulatedModule::release()
{
    m_released = true;
}

bool SimulatedModule::isSilent() const
{
    return m_fallenSilent;
}

void SimulatedModule::hold()
{
    // The delay comes before m_holding is set, so a test that polls isHolding() sees the hold only
    // once the module really waits.
    std::this_thread::sleep_for(milliseconds(m_options.holdLateMs));
    m_holding = true;
    // m_released is only ever set, never cleared, so once the test has released one hold, every
    // later hold falls straight through.
    while (!m_released && !m_stop && !m_unplug)
        std::this_thread::sleep_for(milliseconds(1));
    m_holding = false;
}

QStringList SimulatedModule::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

QList<SimulatedModule::File> SimulatedModule::files() const
{
    QMutexLocker lock(&m_mutex);
    return m_files;
}

int SimulatedModule::dataBlocks() const
{
    QMutexLocker lock(&m_mutex);
    return m_dataBlocks;
}

int SimulatedModule::cancelledBatches() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelledBatches;
}

int SimulatedModule::repeatedBlocks() const
{
    QMutexLocker lock(&m_mutex);
    return m_repeatedBlocks;
}

SimulatedModule::Timing SimulatedModule::timing() const
{
    QMutexLocker lock(&m_mutex);
    return m_timing;
}

// Each chunk is stamped with the time it was read. An empty read is skipped and the loop tries
// again. On unplug the pty closes and the thread ends, so no later byte is answered.
void SimulatedModule::run()
{
    while (!m_stop) {
        if (m_unplug) {
            m_pty->close();
            return;
        }
        const QByteArray bytes = m_pty->read(5);
        if (!bytes.isEmpty())
            handle(bytes, Clock::now());
    }
}

void SimulatedModule::answer(const QByteArray &bytes, Clock::time_point arrived, int processingUs)
{
    // The answer leaves once the last byte has crossed the line and been dealt with, and
    // takes its own time on the line back.
    if (m_byteTime.count() > 0 || processingUs > 0) {
        // Example: 86.8 µs per byte, 500 µs processing, a one-byte ACK for a block that arrived
        // while the line was free gives ready = arrived + 500 µs + 86.8 µs.
        const Clock::time_point ready =
            std::max(m_lineFree, arrived) + microseconds(processingUs) + m_byteTime * bytes.size();
        std::this_thread::sleep_until(ready);
    }
    m_pty->write(bytes);
}

QByteArray SimulatedModule::acknowledgement(const QByteArray &bytes)
{
    QByteArray sent = bytes;
    ++m_acks;
    // With garbleAcks 3, the 3rd, 6th, 9th… acknowledgement goes out with garbledAck as its first
    // byte. m_acks is never reset in this code, so the count runs on across batches.
    if (m_options.garbleAcks > 0 && m_acks % m_options.garbleAcks == 0)
        sent[0] = m_options.garbledAck;
    if (m_options.noiseBeforeAcks.contains(m_acks)) {
        // The stray byte is written at once, bypassing answer()'s timing, and the acknowledgement
        // follows 20 ms later.
        m_pty->write(QByteArray(1, char(0xA5)));
        std::this_thread::sleep_for(milliseconds(20));
    }
    return sent;
}

void SimulatedModule::handle(const QByteArray &bytes, Clock::time_point arrived)
{
    // The chunk starts arriving when the line is free or when it was read, whichever is later.
    // Example: two 100-byte chunks read at the same instant at 10 µs per byte; the second starts 1
    // ms after the first.
    m_chunkStart = std::max(m_lineFree, arrived);
    m_lineFree = m_chunkStart + m_byteTime * bytes.size();
    m_input += bytes;
    for (;;) {
        if (m_unplug || m_stop)
            return;
        // While a batch is open, no input is parsed as a command. A false result means handleBatch
        // needs more bytes, so the rest waits in m_input for the next chunk.
        if (!m_batch.isEmpty()) {
            if (!handleBatch(arrived))
                return;
            continue;
        }
        const int end = m_input.indexOf('\n');
        // A partial line stays in m_input until its '\n' arrives.
        if (end < 0)
            return;
        QByteArray line = m_input.left(end);
        m_input.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleCommand(line);
    }
}

void SimulatedModule::handleCommand(const QByteArray &line)
{
    {
        QMutexLocker lock(&m_mutex);
        // Every line is recorded, known or not; unknown lines get no answer.
        m_commands.append(QString::fromLatin1(line));
    }
    if (line.startsWith("si ")) {
        if (m_options.silentLimits) {
            m_fallenSilent = true;
            return;
        }
        const QByteArray &reply = m_options.limitsReply;
        const int pieces = qMax(1, m_options.limitsPieces);
        // Pieces of ceil(size / pieces) bytes. Example: 200 bytes in 3 pieces gives 67, 67 and 66
        // bytes, 3 ms apart.
        const int size = (reply.size() + pieces - 1) / pieces;
        for (int i = 0; i < reply.size(); i += size) {
            if (i > 0)
                std::this_thread::sleep_for(milliseconds(3));
            answer(reply.mid(i, size), Clock::now());
        }
    } else if (line == "dcfg" || line == "dpic" || line == "dfont") {
        // Opening a batch resets the per-batch state and the timing, then sends C to ask for block
        // 0. m_dataBlocks is not reset here, so block ordinals count across batches.
        m_batch = QString::fromLatin1(line);
        m_eots = 0;
        m_fileOpen = false;
        m_silent = false;
        m_blocksArrived = 0;
        {
            QMutexLocker lock(&m_mutex);
            m_timing = Timing();
        }
        answer(QByteArray(1, YModemFrame::C), Clock::now());
        QMutexLocker lock(&m_mutex);
        // Stamped after answer() returns, so it includes the C's own emulated line time.
        m_timing.batchStart = Clock::now();
    } else if (line == "GET_ADDR") {
        const QByteArray &reply = m_options.linkAnswer;
        // Example: a 15-byte answer with linkAnswerPieces 4 is written as 4, 4, 4 and 3 bytes, 2
        // ms apart.
        const int size = m_options.linkAnswerPieces > 0 ? m_options.linkAnswerPieces
                                                        : qMax(1, int(reply.size()));
        for (int i = 0; i < reply.size(); i += size) {
            if (i > 0)
                std::this_thread::sleep_for(milliseconds(2));
            answer(reply.mid(i, size), Clock::now());
        }
    }
}

// Reads one item of the batch from the input; false when more bytes are needed.
bool SimulatedModule::handleBatch(Clock::time_point arrived)
{
    if (m_input.isEmpty())
        return false;
    const char head = m_input.at(0);
    // Two CAN bytes in a row end the batch, as a YModem receiver takes them.
    m_cans = head == Can ? m_cans + 1 : 0;
    // m_cans counts CAN heads in a row across calls. A first CAN falls through to the noise branch
    // below and is dropped, and the second one ends the batch. Any other head resets the count.
    if (m_cans == 2) {
        m_input.remove(0, 1);
        m_batch.clear();
        m_fileOpen = false;
        m_cans = 0;
        QMutexLocker lock(&m_mutex);
        ++m_cancelledBatches;
        return true;
    }
    if (m_silent) {
        // Nothing is answered, but a cancel is still heard.
        m_input.remove(0, 1);
        return true;
    }
    if (head == YModemFrame::Eot) {
        m_input.remove(0, 1);
        ++m_eots;
        // With ackFirstEot false, the first EOT gets a NAK and the second closes the file with ACK
        // C. Only the closing answer counts as an acknowledgement.
        if (m_eots == 1 && !m_options.ackFirstEot) {
            answer(QByteArray(1, YModemFrame::Nak), arrived);
        } else {
            m_fileOpen = false;
            m_eots = 0;
            answer(acknowledgement(QByteArray() + YModemFrame::Ack + YModemFrame::C), arrived);
        }
        return true;
    }
    if (head != YModemFrame::Soh && head != YModemFrame::Stx) {
        m_input.remove(0, 1); // line noise
        return true;
    }
    const int size = head == YModemFrame::Soh ? YModemFrame::ShortSize : YModemFrame::LongSize;
    // A block is made of head, number, complemented number, size data bytes and two CRC bytes, so
    // size + 5 bytes. It is taken only once it is complete.
    if (m_input.size() < size + 5)
        return false;
    QByteArray block = m_input.left(size + 5);
    m_input.remove(0, size + 5);
    // m_blocksArrived counts every complete block of the batch, including block 0 and the closing
    // block. A corrupted block has one bit of its first data byte flipped, so its CRC check fails.
    if (m_options.corruptBlocks.contains(++m_blocksArrived))
        block[3] = char(block.at(3) ^ 0x01);
    const quint8 number = quint8(block.at(1));
    // The CRC is sent high byte first and covers only the data bytes.
    const quint16 crc = quint16((quint8(block.at(size + 3)) << 8) | quint8(block.at(size + 4)));
    if (quint8(block.at(2)) != quint8(0xFF - number)
        || crc != YModemFrame::crc16(block.constData() + 3, size)) {
        answer(QByteArray(1, YModemFrame::Nak), arrived);
        return true;
    }
    const QByteArray data = block.mid(3, size);
    if (m_fileOpen && number == m_lastNumber) {
        // Sent again because its acknowledgement did not arrive: taken once, acknowledged
        // again, as YModem receivers do.
        {
            QMutexLocker lock(&m_mutex);
            ++m_repeatedBlocks;
        }
        // A repeated block 0 asks for data again with ACK C, unless repeatedHeaderAckOnly is set.
        // A repeated data block gets a plain ACK.
        answer(acknowledgement(m_lastWasHeader && !m_options.repeatedHeaderAckOnly
                                   ? QByteArray() + YModemFrame::Ack + YModemFrame::C
                                   : QByteArray(1, YModemFrame::Ack)),
               arrived);
        return true;
    }
    if (!m_fileOpen && number == 0) {
        // The name runs up to the first NUL; with no NUL, indexOf gives -1 and left() returns the
        // whole block.
        const QByteArray name = data.left(data.indexOf('\0'));
        if (name.isEmpty()) {
            // The empty block 0 ends the batch.
            const QString command = m_batch;
            m_batch.clear();
            // The closing ACK does not pass through acknowledgement(), so it is neither counted
            // nor garbled by garbleAcks. The reports are sent on this thread, so input waits until
            // they end.
            QByteArray ack(1, m_options.garbleClosingAck ? m_options.garbledAck : YModemFrame::Ack);
            if (command == QLatin1String("dcfg") && m_options.reportWithAck)
                ack += "EP_0" + m_options.reportEnd;
            answer(ack, arrived);
            {
                QMutexLocker lock(&m_mutex);
                m_timing.batchEnd = Clock::now();
            }
            if (command == QLatin1String("dcfg"))
                sendReports();
            return true;
        }
        File file;
        file.command = m_batch;
        file.name = QString::fromUtf8(name);
        // The size is the text between the NUL after the name and the next NUL. Example: "a.bin\0"
        // followed by "1234\0" gives mid(6, 10 - 5 - 1), which is "1234". Text that is not a
        // number gives 0.
        file.size = data.mid(name.size() + 1, data.indexOf('\0', name.size() + 1) - name.size() - 1)
                        .toLongLong();
        {
            QMutexLocker lock(&m_mutex);
            m_files.append(file);
        }
        m_fileOpen = true;
        m_lastNumber = 0;
        m_lastWasHeader = true;
        answer(acknowledgement(QByteArray() + YModemFrame::Ack + YModemFrame::C), arrived);
        return true;
    }
    const int ordinal = dataBlocks() + 1;
    if (m_options.nakDataBlocks) {
        answer(QByteArray(1, YModemFrame::Nak), arrived);
        return true;
    }
    // Going silent drops everything buffered and stops this chunk. After that the silent branch
    // drops later bytes one by one, though CAN CAN still ends the batch.
    if (m_options.silentFromBlock >= 0 && ordinal >= m_options.silentFromBlock) {
        m_silent = true;
        m_fallenSilent = true;
        m_input.clear();
        return false;
    }
    if (ordinal == m_options.cancelAtBlock) {
        m_batch.clear();
        m_fileOpen = false;
        // The block is not taken, and the batch closes before the sender sees the CAN bytes.
        answer(QByteArray(2, Can), arrived);
        return true;
    }
    int blocks;
    {
        QMutexLocker lock(&m_mutex);
        // A data block with no file record is dropped unanswered.
        if (m_files.isEmpty())
            return true;
        File &file = m_files.last();
        // Bytes beyond the size announced in block 0 are padding and are dropped. Example: size
        // 1500 with 1024 bytes held, so the next 1024-byte block adds 476; a size of 0 keeps
        // nothing.
        const int bytes = int(qBound<qint64>(0, file.size - file.data.size(), size));
        file.data += data.left(bytes);
        blocks = ++m_dataBlocks;
        // Set only once per batch, because the timing is cleared when the batch opens.
        if (m_timing.firstDataBlock == Clock::time_point()) {
            m_timing.firstDataStart = m_chunkStart;
            m_timing.firstDataBlock = std::max(m_lineFree, arrived);
        }
        m_timing.dataBytes += bytes;
    }
    m_lastNumber = number;
    m_lastWasHeader = false;
    // The block is taken and counted, but it is never acknowledged.
    if (m_options.unplugAfterBlocks >= 0 && blocks >= m_options.unplugAfterBlocks) {
        m_unplug = true;
        return false;
    }
    // The ACK waits for the release; on unplug or stop it is never sent.
    if (blocks == m_options.holdAtBlock) {
        hold();
        if (m_unplug || m_stop)
            return false;
    }
    // Only data-block ACKs carry the processing time.
    answer(acknowledgement(QByteArray(1, YModemFrame::Ack)), arrived, m_options.processingUs);
    QMutexLocker lock(&m_mutex);
    m_timing.lastDataAck = Clock::now();
    return true;
}

void SimulatedModule::sendReports()
{
    QList<int> percents = m_options.reportPercents;
    if (percents.isEmpty()) {
        // By default this gives 0, 10, …, 100 (11 reports), or 10 to 100 when EP_0 already went
        // with the final ACK.
        for (int percent = m_options.reportWithAck ? 10 : 0; percent <= 100; percent += 10)
            percents.append(percent);
    }
    for (int percent : qAsConst(percents)) {
        if (m_stop || m_unplug)
            return;
        // Example: with stallAtPercent 50, the reports go up to 50 and the module then falls
        // silent before sending 60.
        if (m_options.stallAtPercent >= 0 && percent > m_options.stallAtPercent) {
            m_fallenSilent = true;
            return;
        }
        std::this_thread::sleep_for(milliseconds(m_options.reportIntervalMs));
        answer(QByteArray("EP_") + QByteArray::number(percent) + m_options.reportEnd, Clock::now());
        // The hold comes after that report has been written, so the test sees the percentage
        // before the module waits.
        if (percent == m_options.holdAfterPercent)
            hold();
    }
}
